/*
 * Describes the autumn world as a countryside plan with four animals, and hands that plan to the
 * level builder.
 */
#include "worlds/autumn/autumn_scene.h"

#include "journey/level/countryside.h"
#include "worlds/autumn/hedgehog/hedgehog_template.h"
#include "worlds/autumn/rabbit/rabbit_template.h"
#include "worlds/autumn/squirrel/squirrel_template.h"
#include "worlds/autumn/wolf/wolf_template.h"

namespace pip {

void BuildAutumnScene() {
  constexpr Vec2 kTreeSpacing{200, 360};
  WorldPlan plan = CountrysidePlan(GAME_LIST::Autumn, "autumn", kTreeSpacing);
  // These are the build functions themselves; no animal is made on this line.
  plan.animals = {BuildWolf, BuildHedgehog, BuildSquirrel, BuildRabbit};
  BuildLevel(plan);
}

}  // namespace pip
