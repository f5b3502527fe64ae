#pragma once

#include <vector>

#include "worlds/africa/zebra/zebra_strips_controller.h"

namespace pip {

// Where one stripe lies. The objects below it, at least two, are points along the stripe.
class ZebraStrip : public Component {
 public:
  ZebraStripsController::STRIPS stripType = {};
  std::vector<Ref<SceneObject>> list_Points;  // filled at start
  // Set when it is picked.
  Ref<ZebraStripsController> Script_ZebraStripsController() const { return script_ZebraStripsController; }
  void SetScript_ZebraStripsController(Ref<ZebraStripsController> strips) {
    script_ZebraStripsController = strips;
  }

  // From a world point to the nearest of its points.
  float GetMinDistance(Vec2 point) const;
  // The brush's way: its points, with a run-up before them and a run-out after.
  std::vector<Vec3> GeneratePath() const;

 private:
  void OnStart() override;

  Ref<ZebraStripsController> script_ZebraStripsController;
};

}  // namespace pip
