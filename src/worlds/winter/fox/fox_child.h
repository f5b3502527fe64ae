#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// A little one in a hole of the fox's hill: her cub, or the young of another animal. It rises, waits and
// sinks back; grabbed, it turns upright; refused, it drops to the ground and runs out of the view.
class FoxChild : public AnimalsAnimationGeneral {
 public:
  using actionFoxChild = Callback<FoxChild&>;

  // Raised just before it is destroyed.
  actionFoxChild OnFoxChildHideComplete;
  Ref<SceneObject> pointRotationGO;
  bool isFox = false;
  bool isCanGet = false;
  bool isHideStart = false;
  bool isCatch = false;

  // Rises out of that hole after the delay, and sinks back 2 s after it is up.
  void Show(SceneObject& point, float delay);
  void Hide(float delay);
  // Turns upright about its rotation point, the short way.
  void TouchDown();
  // Its turning stops where it is.
  void StopTurning();
  void FallGround();
  void OnChildDestroy();
  float MoveStop() { return Play("MoveStop"); }

  Vec2 StartPointPos() const { return startPointPos; }
  SceneObject* PositionPointGO() const { return positionPointGO.Get(); }

 private:
  void OnAngleUpdate(float angle);
  void OnFallGroundComplete();

  Vec2 startPointPos;
  Ref<SceneObject> positionPointGO;
  float rotateAngelCur = 0;
};

}  // namespace pip
