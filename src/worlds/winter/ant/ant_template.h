/*
 * Declares the builder that sets up the ant and her castle on a root object.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildAnt(SceneObject& root);

}  // namespace pip
