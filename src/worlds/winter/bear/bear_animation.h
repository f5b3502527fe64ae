#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// The bear's puppet, which can also lie down and sleep.
class Winter_Animals_BearAnimation : public AnimalsAnimationGeneral {
 public:
  // Shuts his eyes for good and lies down. Returns how long that takes.
  float Sleep() {
    StopEyeClip();
    return Play("Sleep");
  }
  // His slow breathing while he sleeps, on a layer of its own.
  float Breathe() { return Play("Breathe"); }
};

}  // namespace pip
