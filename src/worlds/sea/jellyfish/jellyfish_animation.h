#pragma once

#include <vector>

#include "journey/animals/animals_animation_general.h"
#include "worlds/sea/jellyfish/jellyfish_tablet.h"

namespace pip {

// The jellyfish's skeleton: her faces, the colour and pattern of her bell, the wiggle that asks to be lifted,
// and her tentacles, which sway by themselves.
//
// The bell has two layers of colour. A new colour spreads over the old on the upper one, "BodyUp2", and the
// lower one, "BodyUp", keeps the colour before it; the pattern lies over both. The upper layer and the
// pattern start hidden, and show from the first fade that concerns each.
class Sea_Animals_JellyfishAnimation : public AnimalsAnimationGeneral {
 public:
  using JELLYFISH_COLOR = pip::JELLYFISH_COLOR;

  std::vector<JellyfishColorPattern> list_JellyfishColorPattern;  // one a stage; the last is the present one
  float startRotation = 0;

  // A colour and a pattern, each unlike the present one's, shown at once.
  void GenerateColorPattern();
  const JellyfishColorPattern& GetCurrentType() const { return list_JellyfishColorPattern.back(); }
  static const char* GetColorName(JELLYFISH_COLOR colour) { return BellImage(colour); }
  static std::string GetPatternName(int pattern) { return PatternImage(pattern); }
  void SetJellyfishColor();
  void SetJellyfishPattern();
  void FadeIn();
  void FadeOut();

  // One wiggle now, and another every few seconds.
  void StartShake();
  void StartShake(float delay) { Invoke(&Sea_Animals_JellyfishAnimation::StartShake, delay); }
  void StopShake();

 protected:
  void OnStart() override;
};

}  // namespace pip
