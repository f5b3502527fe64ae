#pragma once

#include "worlds/winter/fox/fox_animation.h"
#include "worlds/winter/fox/fox_child.h"

namespace pip {

// Carries the fox's skeleton: her walk to the hill, her dive into her den, her rising to take a little one
// and sinking with it, and her jump out at the end.
class FoxController : public Component {
 public:
  using actionFoxController = Callback<>;

  static constexpr float WALK_SPEED = 50;
  static constexpr float DIVE_DEPTH = 580;
  static constexpr float RISE_HEIGHT = 300;
  static constexpr float RISE_SPEED = 400;
  static constexpr float JUMP_OUT_HEIGHT = 500;
  static constexpr float LANDING_DROP = 70;
  // Her skeleton's depth in her den, behind the bank; and out of it, in front of everything of the hill.
  static constexpr float DEN_Z = -6.2f;
  static constexpr float OUT_Z = -9;

  actionFoxController OnFoxControllerJumpToHillComplete;
  actionFoxController OnFoxControllerJumpOutHillComplete;
  Ref<Winter_Animals_FoxAnimation> script_Winter_Animals_FoxAnimation;
  Ref<SceneObject> hillPositionGO;
  Ref<SceneObject> childPositionGO;

  // Only the first call acts.
  void MoveToHill();
  void JumpOutHill();
  void HillShow();
  void HillHide();
  // False while she holds a cub already.
  bool AddChild(FoxChild& child);

  Vec3 HillHidePos() const { return hillHidePos; }
  FoxChild* Held() const { return script_FoxChild.Get(); }
  bool IsMoveToHill() const { return isMoveToHill; }

 private:
  Winter_Animals_FoxAnimation& Animation() const { return *script_Winter_Animals_FoxAnimation; }
  void SetSkeletonZ(float z);
  void OnMoveToHillComplete();
  void OnJumpToHillComplete();
  void OnHillHideComplete();
  void JumpOutHillMiddleComplete(float jump);

  Vec3 hillHidePos;
  Ref<FoxChild> script_FoxChild;
  bool isMoveToHill = false;
};

}  // namespace pip
