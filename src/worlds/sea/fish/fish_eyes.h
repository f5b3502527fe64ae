#pragma once

#include "journey/medical/medical_drops.h"
#include "worlds/sea/fish/fish_animation.h"

namespace pip {

// The targets of the eye drops: it counts the drops that each eye is given, and lets the eyes heal one by one
// as the drops land.
class FishEyes : public Component {
 public:
  Ref<Sea_Animals_FishAnimation> script_Sea_Animals_FishAnimation;
  Ref<SceneObject> eyeRightPointGO;
  Ref<SceneObject> eyeLeftPointGO;

  int DropCountEyeLeft() const { return dropCountEyeLeft; }
  int DropCountEyeRight() const { return dropCountEyeRight; }

  // Each polled frame while the bottle is held: a drop for the eye that its tip is over, the right one first.
  void CheckDrops(MedicalDrops& drops);
  void DropLeft(MedicalDrops& drops);
  void DropRight(MedicalDrops& drops);
  void OnDropDownComplete(FishDrop& drop);
  void SetEyeNormal();

  static constexpr int kDropsPerEye = 3;

 private:
  void Drop(MedicalDrops& drops, const SceneObject& eye, int& count, FishDrop::DROP_EYES_TYPE type);

  int dropCountEyeLeft = 0;
  int dropCountEyeRight = 0;
};

}  // namespace pip
