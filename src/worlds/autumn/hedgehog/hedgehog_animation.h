#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// Each gives its clip's length in seconds.
class Autumn_Animals_HedgehogAnimation : public AnimalsAnimationGeneral {
 public:
  float MoveStart() { return Play("MoveStart"); }
  float MoveStop() {
    selfAnim->Stop("MoveStart");
    return Play("Normal");
  }
};

}  // namespace pip
