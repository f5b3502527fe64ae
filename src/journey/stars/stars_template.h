#pragma once

#include "journey/level/landscape_paralax_controller.h"

namespace pip {

// The star cloud's template, and one for each figure in the order of FIGURE_TYPE.
StarsObjectClass StarTemplates();

}  // namespace pip
