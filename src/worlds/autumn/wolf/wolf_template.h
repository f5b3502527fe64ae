/*
 * Declares the function that builds the wolf on a given root.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildWolf(SceneObject& root);

}  // namespace pip
