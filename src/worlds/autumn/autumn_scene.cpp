#include "worlds/autumn/autumn_scene.h"

#include "journey/level/countryside.h"

namespace pip {

void BuildAutumnScene() {
  constexpr Vec2 kTreeSpacing{200, 360};
  BuildLevel(CountrysidePlan(GAME_LIST::Autumn, "autumn", kTreeSpacing));
}

}  // namespace pip
