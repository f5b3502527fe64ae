/*
 * Declares the builder that fills `root` with the lemur's whole scene.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildLemur(SceneObject& root);

}  // namespace pip
