#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace pip {

// Makes a thing look worn: while its object rests on a mark of the wearer's drawing, its sprite is drawn
// moving with that mark's bone. The object itself, and so all that the game measures, stays where it is.
class Worn : public Component {
 public:
  // With no wearer given, it is whichever skeleton the object's parent has at the time.
  explicit Worn(std::string_view seat, Ref<Skeleton> wearer = {}) : seat_(seat), wearer_(wearer) {}

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnDestroy() override;

  // Null while the thing is held, on its way or lying elsewhere.
  Bone* BoneBeneath() const;
  Affine Carried(const Affine& placed) const;

  std::string seat_;
  Ref<Skeleton> wearer_;
  Ref<Sprite> sprite_;
  Ref<Bone> bone_;
  float grip_ = 0;  // from 0 to 1, so that it never jumps when it is put on or taken off
};

}  // namespace pip
