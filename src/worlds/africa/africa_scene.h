#pragma once

namespace pip {

void BuildAfricaScene();

}  // namespace pip
