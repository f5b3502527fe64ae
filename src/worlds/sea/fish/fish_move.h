#pragma once

#include "framework/motion/moving_object_controller.h"
#include "worlds/sea/fish/fish_animation.h"

namespace pip {

// The fish lies stranded on the sand until the child drags it high enough; then it swims to its place in the
// water, and the camera and the bat rise with it.
class FishMove : public Component {
 public:
  using actionFishMove = Callback<>;

  actionFishMove OnFishMovePositionComplete;                  // the bat has risen
  Ref<MovingObjectController> script_MovingObjectController;  // holds the fish alone
  Ref<Sea_Animals_FishAnimation> script_Sea_Animals_FishAnimation;

  // Where it swims to, from its parent, and how high it must have been lifted for that.
  static constexpr Vec3 kInTheWater{18, 860, 15.5f};
  static constexpr float kHighEnough = 400;

 private:
  void OnStart() override;
  void OnMouseDown();
  void OnMouseUp();
  void MoveToPostion();
  void OnFishMoveComplete();
  void OnMoveComplete() { OnFishMovePositionComplete(); }

  bool IsHeld() const { return script_MovingObjectController->GetMoveObject() == &Object(); }
};

}  // namespace pip
