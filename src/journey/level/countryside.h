#pragma once

#include <string>

#include "journey/level/level_template.h"

namespace pip {

// What the inland worlds share: a road, a wooded plain, hills, mountains, a bank of haze and the sky.
// `name` begins the names of the world's drawings; `treeSpacing` is the least and the greatest on the plain.
WorldPlan CountrysidePlan(GAME_LIST world, const std::string& name, Vec2 treeSpacing);

}  // namespace pip
