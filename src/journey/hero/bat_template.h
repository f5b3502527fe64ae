#pragma once

#include "journey/hero/bat_controller.h"

namespace pip {

// Pip as the menu has him: he answers taps on himself. His object's scale is a quarter.
Bat_Controller& BuildBat(SceneObject& root);

// Pip as the worlds have him: touches reach him through the router, he sets off triggers, and he has the
// tutorial hand.
Bat_Controller& BuildTravellingBat(SceneObject& root);

}  // namespace pip
