#include "journey/level/countryside.h"

#include "framework/stage/depth.h"

namespace pip {

WorldPlan CountrysidePlan(GAME_LIST world, const std::string& name, Vec2 treeSpacing) {
  WorldPlan plan{.world = world,
                 .landscape = name + "_landscape",
                 .decorations = name + "_decorations",
                 .pictures = name + "_pictures"};
  // A negative vertical speed lets a layer rise with the camera. The layers then part, so each tile reaches
  // some way down behind the one in front: a greater speed needs a taller tile.
  plan.layers = {
      {.tile = "road", .z = depth::kRoad, .band = {"road_", {180, 380}, {-290, -236}, {1, 0.68f}}},
      {.tile = "plain",
       .z = 4,
       .speed = {0.4f, -0.08f},
       .band = {"plain_", treeSpacing, {-196, -136}, {1, 0.58f}}},
      {.tile = "hills", .z = 14, .speed = {0.7f, -0.2f}},
      {.tile = "mountains",
       .z = 20,
       .speed = {0.86f, -0.34f},
       .band = {"sky_", {300, 560}, {480, 720}, {0.75f, 1.05f}}},
      {.tile = "haze",
       .z = 26,
       .speed = {0.93f, -0.38f},
       .band = {"sky_cloud", {400, 700}, {170, 330}, {0.45f, 0.8f}}},
      {.tile = "sky", .z = 30, .speed = {1, -0.38f}, .furnish = Landmark(plan, "sun")},
  };
  return plan;
}

}  // namespace pip
