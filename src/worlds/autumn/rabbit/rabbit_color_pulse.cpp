/*
 * Pulses a target in size and opacity by tweens that start one another. Switching it on starts two
 * separate chains: the scale legs, which call each other in turn, and the fade-in, which leads to
 * a colour pulse. FadeIn and FadeOut first stop the running colour tweens, but they leave the
 * scale chain alone.
 */
#include "worlds/autumn/rabbit/rabbit_color_pulse.h"

#include <string>

#include "engine/tween.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr float kFadeOutTime = 1;
constexpr float kDimmest = 0.5f;

}  // namespace

void RabbitColorPulse::OnEnable() {
  SpriteTexturesController::ChangeTextures(Object());
  // Starts transparent, so that FadeIn runs from an alpha of 0 each time the target is switched
  // on.
  selfSprite->colour = Colour::White(0);
  Object().SetLocalScale({scaleTo, scaleTo, scaleTo});
  OnPulseScaleInComplete();
  FadeIn(Call(&RabbitColorPulse::OnShowComplete));
}

void RabbitColorPulse::OnPulseScaleInComplete() {
  tween::ScaleTo(Object(), {.x = 1, .y = 1},
                 {.time = pulseFrequncy,
                  .ease = Ease::Linear,
                  .onComplete = Call(&RabbitColorPulse::OnPulseScaleOutComplete)});
}

void RabbitColorPulse::OnPulseScaleOutComplete() {
  tween::ScaleTo(Object(), {.x = scaleTo, .y = scaleTo},
                 {.time = pulseFrequncy,
                  .ease = Ease::Linear,
                  .onComplete = Call(&RabbitColorPulse::OnPulseScaleInComplete)});
}

void RabbitColorPulse::FadeIn(const Callback<>& then) {
  StopColorTweens();
  const float alpha = selfSprite->colour.a;
  // The time shrinks as the alpha grows: with a pulse of 0.3 s it is 0.6 s from 0, 0.45 s from 0.5
  // and 0.3 s from 1.
  tween::Value(Object(), alpha, 1, Ease::Linear, Call(&RabbitColorPulse::OnColorUpdate),
               {.time = pulseFrequncy * (2 - alpha), .name = std::string(kColorTween), .onComplete = then});
}

void RabbitColorPulse::OnShowComplete() {
  StopColorTweens();
  tween::Value(Object(), 1, kDimmest, Ease::Linear, Call(&RabbitColorPulse::OnColorUpdate),
               {.time = pulseFrequncy, .loop = Loop::PingPong, .name = std::string(kColorTween)});
}

void RabbitColorPulse::FadeOut(float delay) {
  StopColorTweens();
  // This tween bears no name, so a FadeIn on the other target does not stop it; if it did, this
  // target would never be switched off.
  tween::Value(
      Object(), 1, 0, Ease::Linear, Call(&RabbitColorPulse::OnColorUpdate),
      {.time = kFadeOutTime, .delay = delay, .onComplete = Call([this] { Object().SetActive(false); })});
}

void RabbitColorPulse::PulseFadeStop() {
  // A continuation other than OnShowComplete, so the colour pulse is not started again.
  FadeIn(Call([this] { selfSprite->colour = Colour::White(1); }));
}

void RabbitColorPulse::StopColorTweens() { tween::StopNamedEverywhere(kColorTween); }

}  // namespace pip
