/*
 * Two turns at one fixed speed, between the working angle and zero; neither method reads the
 * current angle.
 */
#include "journey/medical/medical_odontolith.h"

namespace pip {

namespace {

constexpr float kWorkingAngle = -20;
constexpr float kTurnSpeed = 100;

}  // namespace

void MedicalOdontolith::PutUp() { TurnTo(kWorkingAngle, {.speed = kTurnSpeed}); }

void MedicalOdontolith::PutDown() { TurnTo(0, {.speed = kTurnSpeed}); }

}  // namespace pip
