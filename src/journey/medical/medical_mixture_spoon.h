#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A medicine spoon: dipped into the mixture bottle it takes a dose, which its animal carries to a mouth.
class MedicalMixtureSpoon : public MedicalItems {
 public:
  Ref<Sprite> spriteMixture;  // the dose lying in the spoon; its animal shows, hides and at last destroys it

  // Out of the bag along a wider arc than the other tools, so that it lands clear of the bottle.
  void Show() override;
  // Tilted for feeding while held, and level again when let go.
  void PutDown() { TurnTo(kHeldAngle, {.speed = kTurnSpeed}); }
  void PutUp() { TurnTo(0, {.speed = kTurnSpeed}); }

 private:
  static constexpr float kHeldAngle = -40;
  static constexpr float kTurnSpeed = 200;
};

}  // namespace pip
