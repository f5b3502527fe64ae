#pragma once

#include "engine/geometry.h"
#include "engine/scene_object.h"

namespace pip {

// How far the squirrel sits above his root: the height of his stump.
Vec2 SquirrelRaised();

void BuildSquirrel(SceneObject& root);

}  // namespace pip
