/*
 * Bobs a part up and down until it is stopped, then eases it back to the height it had at the
 * start.
 */
#include "journey/train/train_shake.h"

#include "engine/random.h"
#include "engine/tween.h"

namespace pip {
namespace {

constexpr float kLeastBob = 10;
constexpr float kGreatestBob = 25;
constexpr int kUpFirstChance = 49;
constexpr float kShortestBobTime = 0.5f;
constexpr float kLongestBobTime = 1;
constexpr float kSettleTime = 0.25f;

}  // namespace

void TrainShake::StartShake() {
  // Each part draws its own size and time, so that they do not bob in step.
  const float size = RandomReal(kLeastBob, kGreatestBob);
  const float offset = Chance(kUpFirstChance) ? size : -size;
  tween::MoveBy(
      Object(), {.y = offset},
      {.time = RandomReal(kShortestBobTime, kLongestBobTime), .ease = Ease::Linear, .loop = Loop::PingPong});
}

void TrainShake::StopShake() {
  tween::Stop(Object());
  // The bob may stop at any height, hence the way back to startPos.
  tween::MoveTo(Object(), {.y = startPos.y}, {.time = kSettleTime, .ease = Ease::Linear, .local = true});
}

}  // namespace pip
