/*
 * Declares the function that assembles the elephant on a given root.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildElephant(SceneObject& root);

}  // namespace pip
