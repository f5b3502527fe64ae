/*
 * Scatters the first flakes and sets them falling; after that each flake repeats its fall by
 * itself. GenerateSnowflake takes a flake, finds it a place among those of the same call and
 * starts it.
 */
#include "worlds/winter/winter_bg_snow_controller.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "framework/config/config_main.h"

namespace pip {
namespace {

constexpr int kFlakes = 25;
constexpr float kSpacing = 100;
constexpr int kMostTries = 10000;

}  // namespace

void WinterBgSnowController::OnStart() { GenerateSnowflake(kFlakes); }

WinterBgSnow& WinterBgSnowController::Script_Snow() {
  if (list_Snowflakes.empty()) {
    script_Snow = Instantiate<WinterBgSnow>(prefab_Snow);
    script_Snow->SetScript_Parent(this);
    script_Snow->Object().SetParent(Object());
  } else {
    script_Snow = list_Snowflakes.front();
    list_Snowflakes.erase(list_Snowflakes.begin());
  }
  script_Snow->Object().SetActive(true);
  return *script_Snow;
}

void WinterBgSnowController::GenerateSnowflake(int count) {
  std::vector<Ref<WinterBgSnow>> placed;
  for (int i = 0; i < count; ++i) {
    WinterBgSnow& flake = Script_Snow();
    // The place must be set before Move, which aims the fall from it.
    const bool foundRoom = SetRndPos(flake, placed);
    flake.Move();
    placed.emplace_back(flake);
    if (!foundRoom) {
      LogInfo(std::to_string(i));
      return;
    }
  }
}

bool WinterBgSnowController::SetRndPos(WinterBgSnow& flake, const std::vector<Ref<WinterBgSnow>>& placed) {
  const Vec2 reach = ConfigMain::CameraSize() / 2;
  Vec2 place;
  // Captures place by reference, so each test sees the newest draw.
  const auto crowds = [&place](const Ref<WinterBgSnow>& other) {
    return Distance(place, other->Object().LocalPosition().xy()) < kSpacing;
  };
  int tries = 0;
  do {
    // The first flake has nothing to crowd it and keeps its first draw. The 10000th draw is used
    // without being tested, and counts as finding no room.
    place = {RandomReal(-reach.x, reach.x), RandomReal(-reach.y, reach.y)};
  } while (++tries < kMostTries && std::ranges::any_of(placed, crowds));
  flake.SetStartPos({place, kFlakeDepth});
  return tries < kMostTries;
}

}  // namespace pip
