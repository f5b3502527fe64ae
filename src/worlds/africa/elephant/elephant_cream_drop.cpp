/*
 * Plays a cream drop's two stages on a pimple: half a second of growth, then a second of fading.
 * The end of the first tween starts the second.
 */
#include "worlds/africa/elephant/elephant_cream_drop.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kFadeTime = 1;

}  // namespace

void ElephatntCreamDrop::StartDropShow(Sprite& _parentSprite) {
  parentSprite = _parentSprite;
  // Grows from nothing in x and y to the scale that the drop already has.
  tween::ScaleFrom(
      Object(), {.x = 0, .y = 0},
      {.time = kGrowTime, .ease = Ease::Linear, .onComplete = Call(&ElephatntCreamDrop::StartDropHide)});
}

void ElephatntCreamDrop::StartDropHide() {
  tween::Value(Object(), kTreatedAlpha, 0, Ease::Linear, Call(&ElephatntCreamDrop::OnColorUpdate),
               {.time = kFadeTime, .onComplete = Call(&ElephatntCreamDrop::OnColorComplete)});
}

}  // namespace pip
