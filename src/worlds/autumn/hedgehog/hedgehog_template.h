/*
 * Declares the builder that turns a scene object into the hedgehog.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildHedgehog(SceneObject& root);

}  // namespace pip
