#include "worlds/africa/africa_scene.h"

#include "journey/level/countryside.h"

namespace pip {

void BuildAfricaScene() {
  constexpr Vec2 kTreeSpacing{240, 430};
  WorldPlan plan = CountrysidePlan(GAME_LIST::Afrika, "africa", kTreeSpacing);
  plan.animals = {};
  BuildLevel(plan);
}

}  // namespace pip
