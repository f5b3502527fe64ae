#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// The skeleton of the mother turtle, and of each of her hatchlings. The clips that give a length give it in
// seconds.
class Sea_Animals_TortoiseAnimation : public AnimalsAnimationGeneral {
 public:
  // A girl wears a bow and a flower; a boy neither.
  void SetGirl() { Dress(true); }
  void SetBoy() { Dress(false); }
  bool IsGirl() const;

  float StandUp() { return Play("StandUp"); }
  float Move() { return Play("Move"); }
  void StopMove() { selfAnim->Stop("Move"); }
  float Jump() { return Play("Jump"); }
  void HideFeet() { Play("FeetHiden"); }
  void HandMove() { Play("HandMove"); }

 private:
  void Dress(bool girl);
};

}  // namespace pip
