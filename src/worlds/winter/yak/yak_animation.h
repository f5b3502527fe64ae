#pragma once

#include "engine/scene_object.h"
#include "journey/animals/animals_animation_general.h"

namespace pip {

// The yak's skeleton: his clips, his pacing up on the ledge, his walk to the top of the stairs and his three
// hops down them. Those that return a number give their clip's length in seconds.
class Winter_Animals_YakAnimation : public AnimalsAnimationGeneral {
 public:
  using actionWinter_Animals_YakAnimation = Callback<>;

  // Raised when he stands at the foot of the stairs and has been glad about it.
  actionWinter_Animals_YakAnimation OnWinter_Animals_YakAnimationComplete;
  Ref<SceneObject> moveStairsPositionGO;  // where his walk ends, at the top of the stairs

  float Move() { return Play("Move"); }
  void MoveStop() { Play("MoveStop"); }
  float Jump() { return Play("Jump"); }
  float Eat() { return Play("Eat"); }
  float YakHappy() { return Play("Happy"); }

  // Sets him pacing between his first spot and 100 to its right. He paces once: a second meeting, after a
  // skip, finds him pacing already and leaves him to it.
  void StartMoveLeftRight();
  // Ends the pacing and walks him to the stairs, which he then hops down.
  void YakMoveToStairs();

  int YakJumpCount() const { return yakJumpCount; }
  Vec3 StartPos() const { return startPos; }

 protected:
  void OnStart() override;

 private:
  void PauseAtEnd();
  void MoveLeftRightDelay();
  void MoveLeftRight(float step);
  void YakMoveToStairsComplete();
  void YakJumpDown();
  void YakJumpDownComplete();
  void OnJumpToGroundComplete();
  // The time of a walk of `distance` at his pace, in whole strides of "Move", which it starts.
  float WalkTime(float distance);

  int yakJumpCount = 0;
  Vec3 startPos;
  bool isPaced = false;
};

}  // namespace pip
