/*
 * Declares the builder that assembles the fish patient on an existing object.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildFish(SceneObject& root);

}  // namespace pip
