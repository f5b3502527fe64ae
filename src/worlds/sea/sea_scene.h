#pragma once

namespace pip {

void BuildSeaScene();

}  // namespace pip
