#pragma once

#include <vector>

#include "engine/sprite.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/ant/ant_animation.h"
#include "worlds/winter/ant/ant_castle_lock.h"

namespace pip {

// One piece of the ant's fallen castle, and the outline that shows where it goes.
class AntCastlePart : public Component {
 public:
  static constexpr float kSnapDistance = 50;

  Ref<Sprite> spritePart;    // what the child drags; its parent carries this component
  Ref<Sprite> spriteShadow;  // the outline at the part's place in the castle
  bool isPartsRotation = false;
  Vec3 startAngleRoration;  // the tilt after scattering, which a missed drop restores

  // Whether a part let go at that point lies on its outline.
  bool CheckPosition(float x, float y) const;
  // A tilted part straightens as it is picked up.
  void RotateToNormal();
  // Puts the part there, tilted by a random angle if it is a tilted one.
  void SetPartsStartPos(Vec3 position);
  void ShadowFade(float time, float from, float to);
  void OnShadowColorUpdate(float alpha);
  // Back to its tilt at scattering, at once.
  void RestoreTilt();

 protected:
  void OnStart() override;
};

// The castle puzzle: the parts lie in a heap beside the castle, and each is dragged onto its outline. When
// the last is in place, the lock drops onto the door.
class AntCastleController : public Component {
 public:
  using actionAntCastleControllerComplete = Callback<>;

  actionAntCastleControllerComplete OnCastleControllerComplete;
  Ref<AntCastleLock> script_AntCastleLock;
  std::vector<Ref<AntCastlePart>> list_Parts;
  Ref<SceneObject> partStartPosGO;
  Ref<SceneObject> doorPosGO;
  Ref<SceneObject> windowPosGO;
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Winter_Animals_AntAnimation> script_Winter_Animals_AntAnimation;

  // The depths of the tilted parts around the heap's: n - 1 of them, a tenth apart, none of them the heap's
  // own.
  static std::vector<float> DepthOffsets(int parts);

  void ShowPartsShadow();
  void HidePartsShadow();
  void OnMouseDown();
  void OnMouseUp();

 protected:
  void OnStart() override;

 private:
  void Scatter();
  AntCastlePart* HeldPart() const;
};

}  // namespace pip
