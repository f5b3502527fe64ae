#pragma once

#include <vector>

#include "engine/scene.h"
#include "journey/medical/fish_drop.h"
#include "journey/medical/medical_items.h"

namespace pip {

// An eye-drop bottle, held upside down. It lets fall at most one drop in each pause, and keeps its drops in a
// pool of its own, which grows as needed.
class MedicalDrops : public MedicalItems {
 public:
  Ref<SceneObject> workPointGO;  // the tip
  Template prefab_Drop;

  // Tilted while held, upright when let go.
  void PutDown() { TurnTo(kHeldAngle, {.speed = kTurnSpeed}); }
  void PutUp() { TurnTo(0, {.speed = kTurnSpeed}); }

  // A drop falling from the tip to the height of `fallPos`; none while the pause since the last one lasts.
  FishDrop* ShowDrop(Vec3 fallPos);
  // From the pool, or a new one; at the tip, at no size, switched on.
  FishDrop& getDrop();
  void addDrop(FishDrop& objScript);

 private:
  static constexpr float kHeldAngle = -30;
  static constexpr float kTurnSpeed = 200;

  std::vector<Ref<FishDrop>> list_Drops;
  float dropTimeout = 0;
  float MAX_DROP_TIME = 0.5f;
};

}  // namespace pip
