/*
 * Declares the builder that sets up the monkey's scene under a root.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildMonkey(SceneObject& root);

}  // namespace pip
