#pragma once

#include "engine/skeleton.h"

namespace pip {

// Put on a stripe's bone to drive its alpha.
class ZebraStripColor : public Component {
 public:
  Ref<Skeleton> SelfAnim() const { return selfAnim; }
  void SetSelfAnim(Ref<Skeleton> skeleton) { selfAnim = skeleton; }
  Ref<Bone> ShineBone() const { return shineBone; }
  void SetShineBone(Ref<Bone> bone) { shineBone = bone; }

  // Fades the stripe in for good.
  void StartShow(float time);
  // Pulses it, as a hint.
  void StartShine();
  // Hides the stripe again, and takes this component off.
  void StopShine();

 private:
  void OnBoneColorUpdate(float alpha) { shineBone->colour = Colour::White(alpha); }

  Ref<Skeleton> selfAnim;
  Ref<Bone> shineBone;
};

}  // namespace pip
