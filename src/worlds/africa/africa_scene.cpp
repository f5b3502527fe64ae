#include "worlds/africa/africa_scene.h"

#include "journey/level/countryside.h"
#include "worlds/africa/elephant/elephant_template.h"
#include "worlds/africa/giraffe/giraffe_template.h"
#include "worlds/africa/monkey/monkey_template.h"
#include "worlds/africa/zebra/zebra_template.h"

namespace pip {

void BuildAfricaScene() {
  constexpr Vec2 kTreeSpacing{240, 430};
  WorldPlan plan = CountrysidePlan(GAME_LIST::Afrika, "africa", kTreeSpacing);
  plan.animals = {BuildElephant, BuildGiraffe, BuildMonkey, BuildZebra};
  BuildLevel(plan);
}

}  // namespace pip
