/*
 * Alternates rests and walks without end: StartMove waits, OnMoveBegin turns and walks, and the
 * end of the walk calls StartMove again until StopMove breaks the loop.
 */
#include "worlds/africa/monkey/monkey_move.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "worlds/africa/monkey/monkey.h"

namespace pip {

namespace {

constexpr float kShortestRest = 3;
constexpr float kLongestRest = 5;
constexpr float kWalkLength = 260;
constexpr float kClipsPerWalk = 5;

}  // namespace

void MonkeyMove::StartMove() {
  script_Africa_Animals_Monkey->Animation().MoveStop();
  Invoke(&MonkeyMove::OnMoveBegin, RandomReal(kShortestRest, kLongestRest));
}

void MonkeyMove::StopMove() {
  // Either a rest or a walk may be under way, so both the pending call and the tween are stopped.
  CancelInvoke(&MonkeyMove::OnMoveBegin);
  tween::Stop(Object());
  script_Africa_Animals_Monkey->Animation().MoveStop();
}

void MonkeyMove::OnMoveBegin() {
  Object().Mirror();
  // Read after the mirroring: an object that starts with a positive x scale is now negative, and
  // walks right.
  const bool facesLeft = Object().LocalScale().x >= 0;
  const float time = kClipsPerWalk * script_Africa_Animals_Monkey->Animation().MoveStart();
  tween::MoveBy(Object(), {.x = facesLeft ? -kWalkLength : kWalkLength},
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&MonkeyMove::StartMove)});
}

}  // namespace pip
