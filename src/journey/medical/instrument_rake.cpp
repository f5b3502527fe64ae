/*
 * Swings the rake up and down, allowing raking only once the upward swing is complete.
 */
#include "journey/medical/instrument_rake.h"

namespace pip {

namespace {

constexpr float kRaisedAngle = -85;
constexpr float kTurnSpeed = 200;

}  // namespace

void InstrumentRake::PutUp() {
  TurnTo(kRaisedAngle, {.speed = kTurnSpeed, .onComplete = Call(&InstrumentRake::OnPutUpComplete)});
}

void InstrumentRake::PutDown() {
  // Cleared at once, not when the turn ends.
  isCanUse = false;
  TurnTo(0, {.speed = kTurnSpeed});
}

}  // namespace pip
