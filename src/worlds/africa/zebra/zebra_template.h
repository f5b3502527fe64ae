/*
 * Declares the function that assembles the zebra on a given root object.
 */
#pragma once

#include "engine/scene_object.h"

namespace pip {

void BuildZebra(SceneObject& root);

}  // namespace pip
