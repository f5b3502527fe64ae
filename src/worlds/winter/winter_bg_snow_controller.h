#pragma once

#include <vector>

#include "engine/scene.h"
#include "worlds/winter/winter_bg_snow.h"

namespace pip {

// Scatters the falling snow. Its object must stay at the centre of the view.
class WinterBgSnowController : public Component {
 public:
  // How far behind the controller's object the flakes fall.
  static constexpr float kFlakeDepth = 48;

  Template prefab_Snow;
  std::vector<Ref<WinterBgSnow>> list_Snowflakes;  // spare ones

  // Takes a flake, switched on: the first spare one, or else a new one.
  WinterBgSnow& Script_Snow();

  // Stops early, after the first flake that finds no room.
  void GenerateSnowflake(int count);
  // Gives the flake a first place apart from the others. False when it had to make do with any place.
  bool SetRndPos(WinterBgSnow& flake, const std::vector<Ref<WinterBgSnow>>& placed);

 private:
  void OnStart() override;

  Ref<WinterBgSnow> script_Snow;
};

}  // namespace pip
