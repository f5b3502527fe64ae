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
  // The zebra stands well back. Plants keep to the far verge: behind her hooves, and out of her row of foods.
  plan.layers.front().band.feet = {-234, -218};
  plan.animals = {BuildElephant, BuildGiraffe, BuildMonkey, BuildZebra};
  BuildLevel(plan);
}

}  // namespace pip
