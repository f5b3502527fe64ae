/*
 * Fills the given root with the turtle and her two tasks.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildTurtle(SceneObject& root);

}  // namespace pip
