#pragma once

#include "engine/scene_object.h"

namespace pip {

// The fox with her hill, its holes, her little ones and her food game.
void BuildFox(SceneObject& root);

}  // namespace pip
