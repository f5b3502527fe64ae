#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// The fox's skeleton. The first three give their clip's length in seconds.
class Winter_Animals_FoxAnimation : public AnimalsAnimationGeneral {
 public:
  float MoveStart() { return Play("Move"); }
  float MoveStop() { return Play("MoveStop"); }
  float Jump() { return Play("Jump"); }
  void HandUp() { Play("HandUp"); }
  void HandCatch() { Play("HandCatch"); }
  // A step under way is not begun again, so that a steady drag keeps her walking.
  void MoveOneStep() {
    if (!selfAnim->IsPlaying("MoveOneStep")) Play("MoveOneStep");
  }
};

}  // namespace pip
