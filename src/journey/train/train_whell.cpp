/*
 * Turns a wheel without end until it is stopped.
 */
#include "journey/train/train_whell.h"

#include "engine/tween.h"

namespace pip {
namespace {

constexpr float kTurnTime = 1.5f;

}  // namespace

void TrainWhell::StartMove() {
  // Read once per start, so the locomotive has to be turned before it runs.
  tween::RotateBy(Object(), locomotiveGO->WorldScale().x < 0 ? 1 : -1,
                  {.time = kTurnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
}

void TrainWhell::StopMove() { tween::Stop(Object()); }

}  // namespace pip
