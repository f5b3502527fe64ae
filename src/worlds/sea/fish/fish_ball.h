#pragma once

#include <array>

#include "framework/motion/moving_object_controller.h"
#include "worlds/sea/fish/fish_animation.h"

namespace pip {

// The ball game: the ball drops in beside the bat, the child pulls it back like a slingshot and lets go, and
// it flies to the fish, which bounces it back. After the last throw it sinks out of view.
class FishBall : public Component {
 public:
  using actionFishBall = Callback<>;

  actionFishBall OnFishBallPlayComplete;
  Ref<Sprite> selfSprite;
  Ref<MovingObjectController> script_MovingObjectController;  // holds the ball alone
  Ref<Sea_Animals_FishAnimation> script_Sea_Animals_FishAnimation;

  SceneObject* BallEndPointGO() const { return ballEndPointGO.Get(); }
  void SetBallEndPointGO(SceneObject& point) { ballEndPointGO = point; }
  int BallCountPlay() const { return ballCountPlay; }

  static constexpr int kThrows = 3;
  static constexpr float kLongestPull = 100;

  // Drops in from above the view, to where it has been put.
  void Show();
  void Hide();
  // A flight from `start` to `end`, bending by the angle: its start, its bend and its end.
  static std::array<Vec3, 3> GetTraectoryPoints(float angle, Vec3 start, Vec3 end);
  // The position to take in place of the one that the drag would give: never farther than the longest pull.
  Vec3 OnMovePosition(Vec3 position) const;

 private:
  void OnStart() override;
  void OnMouseUp();
  void OnShowComplete();
  void OnMoveComplete(float angle);
  void OnHideComplete();
  void Fly(float angle, Vec3 to, Callback<> onArrival);
  float CameraEdge(float side) const;

  Vec3 startPos;
  Ref<SceneObject> ballEndPointGO;
  int ballCountPlay = 0;
  std::array<Vec3, 3> selfTweenPath{};
};

}  // namespace pip
