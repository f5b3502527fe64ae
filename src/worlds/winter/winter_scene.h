#pragma once

namespace pip {

void BuildWinterScene();

}  // namespace pip
