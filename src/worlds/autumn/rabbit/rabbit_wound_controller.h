#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/autumn/rabbit/rabbit_animation.h"
#include "worlds/autumn/rabbit/rabbit_patch.h"

namespace pip {

// The rabbit's last task: six plasters rise into a grid beside it, and each one dropped on a scrape sticks
// there. Any plaster fits any scrape. When every scrape is covered, the spare plasters sink away.
class RabbitWoundController : public Component {
 public:
  using actionRabbitWoundController = Callback<>;

  static constexpr int kPlasters = 6;
  static constexpr float kPlasterZ = -5;

  actionRabbitWoundController OnRabbitWoundComplete;  // every scrape is covered and the spares have gone
  Template prefab_Patch;
  std::vector<Ref<Sprite>> list_spriteWounds;  // those still open; no more than there are plasters
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Autumn_Animals_RabbitAnimation> script_Autumn_Animals_RabbitAnimation;
  std::vector<Ref<RabbitPatch>> list_patch;  // those not yet stuck on a scrape

  // Lays the plasters out beside the rabbit, and lets them be dragged 0.6 s later.
  void GeneratePatch();

 private:
  void OnStart() override;
  void OnMovingObjectTouchDown();
  void OnMovingObjectTouchUp();
  // Sticks the plaster on the first scrape under it. False when there is none.
  bool CheckWounds(RabbitPatch& patch);
  void HideAll();
  void OnHideComplete() { OnRabbitWoundComplete(); }
};

}  // namespace pip
