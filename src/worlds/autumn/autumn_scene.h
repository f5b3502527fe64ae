#pragma once

namespace pip {

void BuildAutumnScene();

}  // namespace pip
