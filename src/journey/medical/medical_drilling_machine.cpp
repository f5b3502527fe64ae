/*
 * Sends the drill out of the bag and back, and tilts it for work at 100 degrees a second.
 */
#include "journey/medical/medical_drilling_machine.h"

namespace pip {

namespace {

constexpr float kWorkingAngle = -20;
constexpr float kTurnSpeed = 100;

}  // namespace

void MedicalDrillingMachine::Show() {
  // Recorded before the arc moves the drill, since Hide returns to this spot.
  SetStartPos(Object().Position());
  MedicalItems::Show();
}

void MedicalDrillingMachine::Hide() { HideAtHalfSize(StartPos()); }

void MedicalDrillingMachine::PutUp() { TurnTo(kWorkingAngle, {.speed = kTurnSpeed}); }

void MedicalDrillingMachine::PutDown() { TurnTo(0, {.speed = kTurnSpeed}); }

}  // namespace pip
