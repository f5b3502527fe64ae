/*
 * Fades a treated sore out in two tweens: the highlight rises for one second, then its completion
 * starts the shared fade of sore and highlight.
 */
#include "worlds/africa/elephant/elephant_sores.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kGlowTime = 1;
constexpr float kFadeTime = 1;

// Skips empty refs, because the highlight and the second layer are optional.
void SetAlpha(std::initializer_list<Ref<Sprite>> sprites, float alpha) {
  for (const auto& sprite : sprites) {
    if (sprite) sprite->colour = Colour::White(alpha);
  }
}

}  // namespace

// The flag is set before the fades, so a sore still visible already counts as treated.
void ElephantSores::StartTreat() {
  isTreat = true;
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&ElephantSores::OnColorScoreWhiteShow),
               {.time = kGlowTime, .onComplete = Call(&ElephantSores::OnColorScoreWhiteComplete)});
}

void ElephantSores::OnColorScoreWhiteShow(float alpha) {
  SetAlpha({additiionalSprite, additiionalSR}, alpha);
}

void ElephantSores::OnColorScoreWhiteComplete() {
  tween::Value(Object(), 1, 0, Ease::Linear, Call(&ElephantSores::OnColorScoreHide),
               {.time = kFadeTime, .onComplete = Call(&ElephantSores::OnColorScoreHideComplete)});
}

void ElephantSores::OnColorScoreHide(float alpha) {
  SetAlpha({selfSprite, additiionalSprite, selfSR, additiionalSR}, alpha);
}

}  // namespace pip
