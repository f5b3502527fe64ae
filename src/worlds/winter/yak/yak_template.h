#pragma once

#include "engine/scene.h"

namespace pip {

// The yak on his ledge, with his stairs, their boards and nails, the kit with the hammer, and his meal.
void BuildYak(SceneObject& root);

}  // namespace pip
