#pragma once

#include "worlds/winter/winter_bg_snow_controller.h"

namespace pip {

// Snow that goes along with the main camera, behind the animals and in front of the road's decorations.
WinterBgSnowController& AddSnowfall();

}  // namespace pip
