#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace pip {

// A target on the rabbit that draws the eye: while it is switched on it swells and shrinks, and once it has
// faded in, its colour pulses too. The colour tweens of every target share one name, so a target that fades
// in stops the colour pulse of the other where it stands.
class RabbitColorPulse : public Component {
 public:
  static constexpr std::string_view kColorTween = "RabbitColorPulse_ColorUpdate";

  Ref<Sprite> selfSprite;

  // The length of one leg of the pulse, in seconds, and its larger scale. Each leg reads them anew.
  float PulseFrequncy() const { return pulseFrequncy; }
  void SetPulseFrequncy(float seconds) { pulseFrequncy = seconds; }
  float ScaleTo() const { return scaleTo; }
  void SetScaleTo(float scale) { scaleTo = scale; }

  // Up to full opacity in f × (2 − alpha) s; then `then`, if it is set.
  void FadeIn(const Callback<>& then = {});
  // Down from full opacity in 1 s after the delay, and switched off.
  void FadeOut(float delay);
  // Up to full opacity, and kept so.
  void PulseFadeStop();

 private:
  void OnEnable() override;
  void OnPulseScaleInComplete();
  void OnPulseScaleOutComplete();
  void OnShowComplete();
  void OnColorUpdate(float alpha) { selfSprite->colour = Colour::White(alpha); }
  static void StopColorTweens();

  float pulseFrequncy = 1;
  float scaleTo = 1.2f;
};

}  // namespace pip
