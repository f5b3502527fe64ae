#pragma once

#include <vector>

#include "framework/motion/moving_object_controller.h"
#include "worlds/autumn/rabbit/rabbit_mummy.h"

namespace pip {

// The rabbit's first task: the bandages come off one by one. It has a drag controller of its own, paused
// until the task starts.
class RabbitMummyController : public Component {
 public:
  using actionRabbitMummyController = Callback<>;

  actionRabbitMummyController OnMummyRemoveComplete;  // the last bandage is off
  std::vector<Ref<RabbitMummy>> list_Mummy;           // those still on the rabbit
  Ref<MovingObjectController> script_MovingObjectController;

  // The bandages can be pulled, and one of them wags.
  void StartHelp();
  void StopHelp();
  // The bandage whose loose end that is, or none.
  RabbitMummy* GetMummy(const SceneObject* end) const;

 private:
  void OnStart() override;
  Vec3 OnMovePosition(Vec3 proposed);
  void OnMouseDown();
  void OnMouseUp();
};

}  // namespace pip
