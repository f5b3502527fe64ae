#pragma once

#include "engine/scene_object.h"

namespace pip {

// A train on its rails, facing right, with its origin at the middle of the measured rails.
void BuildTrain(SceneObject& root);

}  // namespace pip
