/*
 * Declares the one call that assembles the jellyfish on a scene object.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildJellyfish(SceneObject& root);

}  // namespace pip
