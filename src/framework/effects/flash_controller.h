#pragma once

#include "engine/sprite.h"

namespace pip {

// Pulses a highlight over something that waits for a tap.
class FlashController : public Component {
 public:
  Ref<Sprite> shineSprite;
  float timeFlash = 1;  // from clear to full

  void StartFlash();
  // Stops every flash of the scene, and clears this one.
  void StopFlash();

 private:
  void OnValueUpdate(float val) { shineSprite->colour = Colour::White(val); }
};

}  // namespace pip
