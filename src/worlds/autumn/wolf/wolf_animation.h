#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// Both the wolf's walking body and the close-up of his head.
class Autumn_Animals_WolfAnimation : public AnimalsAnimationGeneral {
 public:
  float MoveStart() { return Play("Move"); }
  void MoveStop() {
    selfAnim->Stop("Move");
    Play("MoveStop");
  }
  // A wiggle of the ears, and a happy face.
  void BigFaceHapy() {
    Play("EarMove");
    Happy();
  }
};

}  // namespace pip
