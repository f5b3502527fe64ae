#pragma once

#include "engine/skeleton.h"

namespace pip {

// Put on a stripe's bone to drive its alpha.
class ZebraStripColor : public Component {
 public:
  Ref<Skeleton> selfAnim;
  Ref<Bone> shineBone;

  // Fades the stripe in for good.
  void StartShow(float time);
  // Pulses it, as a hint.
  void StartShine();
  // Hides the stripe again, and takes this component off.
  void StopShine();

 private:
  void OnBoneColorUpdate(float alpha) { shineBone->colour = Colour::White(alpha); }
};

}  // namespace pip
