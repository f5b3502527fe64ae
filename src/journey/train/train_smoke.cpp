/*
 * Runs one puff: a rise, whose end returns it to the pool, and a swell beside it.
 */
#include "journey/train/train_smoke.h"

#include "engine/tween.h"

namespace pip {
namespace {

constexpr float kRise = 300;
constexpr float kRiseTime = 1;
// Shorter than the rise, so the swelling is over before the puff goes back.
constexpr float kSwellTime = 0.9f;

}  // namespace

void TrainSmoke::StartMove() {
  tween::MoveBy(Object(), {.y = kRise},
                {.time = kRiseTime, .ease = Ease::Linear, .onComplete = Call(&TrainSmoke::OnMoveComplete)});
  // A reused puff still has the full size of its last run.
  selfSprite->scale = {};
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&TrainSmoke::OnValueUpdate), {.time = kSwellTime});
}

void TrainSmoke::OnValueUpdate(float val) {
  selfSprite->scale = {val, val};
  selfSprite->colour = Colour::White(ThereAndBack(val));
}

}  // namespace pip
