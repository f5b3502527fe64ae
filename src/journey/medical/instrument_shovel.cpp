/*
 * Tilts the shovel and bobs it by a tweened offset. StartDig begins a loop in which the end of
 * each leg calls Dig for the next, and StopDig breaks the loop and brings the offset back to 0.
 */
#include "journey/medical/instrument_shovel.h"

#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kHeldAngle = 25;
constexpr float kTurnSpeed = 200;
constexpr float kLegTime = 0.2f;
constexpr float kReturnTime = 0.1f;

}  // namespace

void InstrumentShovel::PutUp() { TurnTo(kHeldAngle, {.speed = kTurnSpeed}); }

void InstrumentShovel::PutDown() { TurnTo(0, {.speed = kTurnSpeed}); }

void InstrumentShovel::StartDig() {
  PlayUnlessPlaying(SOUND_TYPE::ITEM_SHOVEL);
  if (isDigStart) return;
  // A return leg from StopDig may still be running, and would write the same offset as the new
  // bob.
  tween::Stop(Object(), tween::Kind::Value);
  isDigStart = true;
  Dig();
}

void InstrumentShovel::Dig() {
  PlayUnlessPlaying(SOUND_TYPE::ITEM_SHOVEL);
  // An offset of exactly 0 counts as below, so the first leg from rest goes up.
  const float to = curDigShift > 0 ? -digDist : digDist;
  // The target alternates between 20 and -20, starting from wherever the offset is now.
  tween::Value(Object(), curDigShift, to, Ease::Linear, Call(&InstrumentShovel::OnValueYUpdate),
               {.time = kLegTime, .onComplete = Call(&InstrumentShovel::Dig)});
}

void InstrumentShovel::StopDig() {
  FadeOutSound(SOUND_TYPE::ITEM_SHOVEL, 0);
  tween::Stop(Object(), tween::Kind::Value);
  isDigStart = false;
  tween::Value(Object(), curDigShift, 0, Ease::Linear, Call(&InstrumentShovel::OnValueYUpdate),
               {.time = kReturnTime});
}

void InstrumentShovel::OnValueYUpdate(float val) {
  // Only the change is applied, so the drag can move the shovel too: going from 5 to 8 adds 3 to
  // its present height.
  digFrameSfift = val - curDigShift;
  curDigShift = val;
  Object().SetPosition(Object().Position() + Vec3{0, digFrameSfift, 0});
}

}  // namespace pip
