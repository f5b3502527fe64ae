#pragma once

#include "journey/level/animals_listener.h"

namespace pip {

// Gives an object a listener with these two places, from the object's own. The caller sets the trigger.
AnimalsListener& AddListener(SceneObject& object, Vec2 batPoint, Vec2 cameraPoint);

}  // namespace pip
