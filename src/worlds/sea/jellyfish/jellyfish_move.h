#pragma once

#include "framework/motion/moving_object_controller.h"
#include "worlds/sea/jellyfish/jellyfish_animation.h"

namespace pip {

// On the jellyfish's body: the child lifts her off the sand into the water, and the camera and the bat rise
// with her. At the end she floats up and shrinks away.
class JellyfishMove : public Component {
 public:
  using actionJellyfishMove = Callback<>;

  static constexpr float kLift = 400;          // how far she must be raised, from where she was grabbed
  static constexpr float kRoomAtTheTop = 120;  // a finger need come no nearer than this to the view's top
  static constexpr Vec3 kInTheWater{-100, 612, 11};
  static constexpr float kCameraRise = 550;
  static constexpr float kBatRise = 200;

  actionJellyfishMove OnJellyfishComplete;  // once both she and the camera have risen
  actionJellyfishMove OnJellyfishMoveAwayComplete;
  Ref<Sea_Animals_JellyfishAnimation> script_Sea_Animals_JellyfishAnimation;
  Ref<MovingObjectController> script_MovingObjectController;  // holds the body alone
  bool isCameraComplete = false;
  bool isJellyfishComplete = false;

  // How far she must rise to count as lifted, when grabbed with the finger at that world y: the full lift,
  // or as much as the view leaves room for above the finger, whichever is less.
  static float LiftNeeded(float fingerY);

  void MoveToPostion();
  void JellyfishMoveAway();

 private:
  void OnStart() override;
  void OnMouseDown();
  void OnMouseUp();
  void OnJellyfishMoveComplete();
  void OnCameraMoveComplete();
  void OnMoveAwayComplete() { OnJellyfishMoveAwayComplete(); }
  Sea_Animals_JellyfishAnimation& Animation() const { return *script_Sea_Animals_JellyfishAnimation; }

  float grabY_ = 0;  // the body's local y when it was grabbed
  float liftNeeded_ = kLift;
};

}  // namespace pip
