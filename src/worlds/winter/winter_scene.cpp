/*
 * Puts the winter level together from a countryside plan and four animal builders, then adds the
 * snow.
 */
#include "worlds/winter/winter_scene.h"

#include "journey/level/countryside.h"
#include "worlds/winter/ant/ant_template.h"
#include "worlds/winter/bear/bear_template.h"
#include "worlds/winter/fox/fox_template.h"
#include "worlds/winter/snow_template.h"
#include "worlds/winter/yak/yak_template.h"

namespace pip {

void BuildWinterScene() {
  constexpr Vec2 kTreeSpacing{190, 340};
  WorldPlan plan = CountrysidePlan(GAME_LIST::Winter, "winter", kTreeSpacing);
  plan.animals = {BuildAnt, BuildBear, BuildFox, BuildYak};
  BuildLevel(plan);
  // Comes last because it attaches the snow to the main camera.
  AddSnowfall();
}

}  // namespace pip
