/*
 * Declares the builder that sets up the rabbit patient on a scene object.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildRabbit(SceneObject& root);

}  // namespace pip
