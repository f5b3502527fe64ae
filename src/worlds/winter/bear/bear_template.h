/*
 * Declares the call that assembles the bear, his den, stones and leaves.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildBear(SceneObject& root);

}  // namespace pip
