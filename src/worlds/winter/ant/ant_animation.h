#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// The ant's skeleton: her walk, on a layer of its own, beside her faces.
class Winter_Animals_AntAnimation : public AnimalsAnimationGeneral {
 public:
  void Move() { Play("Move"); }
  void Move(float delay) {
    Invoke(static_cast<void (Winter_Animals_AntAnimation::*)()>(&Winter_Animals_AntAnimation::Move), delay);
  }
  void StopMove() {
    selfAnim->Stop("Move");
    Play("MoveStop");
  }
};

}  // namespace pip
