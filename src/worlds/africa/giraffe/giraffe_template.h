/*
 * Declares the function that assembles the giraffe on a given root.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildGiraffe(SceneObject& root);

}  // namespace pip
