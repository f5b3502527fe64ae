/*
 * Turns the hammer between upright and its held tilt; the 60 degrees take 0.3 s.
 */
#include "journey/medical/instrument_hammer.h"

namespace pip {

namespace {

constexpr float kHeldAngle = 60;
constexpr float kTurnSpeed = 200;

}  // namespace

void InstrumentHammer::PutDown() { TurnTo(kHeldAngle, {.speed = kTurnSpeed}); }

void InstrumentHammer::PutUp() { TurnTo(0, {.speed = kTurnSpeed}); }

}  // namespace pip
