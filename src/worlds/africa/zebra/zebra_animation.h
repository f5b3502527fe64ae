#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// Each plays a clip and gives its length in seconds.
class Africa_Animals_ZebraAnimation : public AnimalsAnimationGeneral {
 public:
  float ZebraHappy() { return Play("Hapy"); }
  float MouthOpen() { return Play("MouthOpen"); }
  float Eat() { return Play("MouthEat"); }
};

}  // namespace pip
