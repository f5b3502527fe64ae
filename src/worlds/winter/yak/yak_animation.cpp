/*
 * Drives the yak in timed steps, each starting the next through a tween's completion or an
 * `Invoke`. Rest and walk alternate until `YakMoveToStairs` breaks that loop. From there a single
 * chain runs through the walk, the hops and the glad clip to the completion callback. Clip lengths
 * set many of the delays, so a clip of another length shifts all that follows it.
 */
#include "worlds/winter/yak/yak_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kPace = 50;  // units a second
constexpr float kStep = 100;
constexpr float kShortestRest = 2;
constexpr float kLongestRest = 3;
constexpr int kJumps = 3;
constexpr float kJumpDrop = 200;
constexpr float kLastJumpDrop = 130;

}  // namespace

void Winter_Animals_YakAnimation::OnStart() {
  AnimalsAnimationGeneral::OnStart();
  startPos = Object().Position();
}

void Winter_Animals_YakAnimation::StartMoveLeftRight() {
  if (isPaced) return;
  isPaced = true;
  PauseAtEnd();
}

void Winter_Animals_YakAnimation::PauseAtEnd() {
  MoveStop();
  Invoke(&Winter_Animals_YakAnimation::MoveLeftRightDelay, RandomReal(kShortestRest, kLongestRest));
}

void Winter_Animals_YakAnimation::MoveLeftRightDelay() {
  // Halfway decides, so that the rounding of many walks there and back never changes his way.
  MoveLeftRight(Object().Position().x > startPos.x + kStep / 2 ? -kStep : kStep);
}

// The sign of `step` gives the direction and its size the time: 100 units at 50 a second are
// nominally 2 seconds, which `WalkTime` then fits to the stride.
void Winter_Animals_YakAnimation::MoveLeftRight(float step) {
  tween::MoveBy(Object(), {.x = step},
                {.time = WalkTime(std::abs(step)),
                 .ease = Ease::Linear,
                 .onComplete = Call(&Winter_Animals_YakAnimation::PauseAtEnd)});
}

void Winter_Animals_YakAnimation::YakMoveToStairs() {
  // He may be walking or resting at this moment, so both the tween and the pending call must go. A
  // rest left pending would send him pacing again on his way to the stairs.
  tween::Stop(Object());
  CancelInvoke(&Winter_Animals_YakAnimation::MoveLeftRightDelay);
  MoveStop();
  const Vec3 goal = moveStairsPositionGO->Position();
  const float distance = Distance(goal.xy(), Object().Position().xy());
  tween::MoveTo(Object(), tween::XY(goal),
                {.time = WalkTime(distance),
                 .ease = Ease::Linear,
                 .onComplete = Call(&Winter_Animals_YakAnimation::YakMoveToStairsComplete)});
}

float Winter_Animals_YakAnimation::WalkTime(float distance) {
  const float stride = Move();
  const float nominal = distance / kPace;
  // Without a positive clip length there is no stride to divide by, and the plain time stands.
  return stride > 0 ? stride * std::floor(nominal / stride) : nominal;
}

void Winter_Animals_YakAnimation::YakMoveToStairsComplete() {
  Vec3 place = Object().Position();
  place.z -= 1;  // in front of the stairs that he comes down
  Object().SetPosition(place);
  MoveStop();
  YakJumpDown();
}

void Winter_Animals_YakAnimation::YakJumpDown() {
  // Counted before the drop is chosen: hops 1 and 2 fall 200 each and hop 3 falls 130, 530 in all.
  ++yakJumpCount;
  const float jump = std::max(Jump(), 0.f);
  // He falls from a quarter of the clip to three quarters of it.
  tween::MoveBy(Object(), {.y = -(yakJumpCount < kJumps ? kJumpDrop : kLastJumpDrop)},
                {.time = jump * 6 / 12, .delay = jump * 3 / 12, .ease = Ease::InBack});
  PlaySound(SOUND_TYPE::STAR_BELL, jump * 3 / 12);
  Invoke(&Winter_Animals_YakAnimation::YakJumpDownComplete, jump + 0.25f);
}

void Winter_Animals_YakAnimation::YakJumpDownComplete() {
  if (yakJumpCount < kJumps) {
    YakJumpDown();
    return;
  }
  Happy();
  const float happy = std::max(YakHappy(), 0.f);
  PlaySound(SOUND_TYPE::ANIMAL_HAPPY_YAK);
  Normal(happy);
  Invoke(&Winter_Animals_YakAnimation::OnJumpToGroundComplete, happy + 0.5f);
}

void Winter_Animals_YakAnimation::OnJumpToGroundComplete() { OnWinter_Animals_YakAnimationComplete(); }

}  // namespace pip
