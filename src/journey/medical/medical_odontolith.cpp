#include "journey/medical/medical_odontolith.h"

namespace pip {

namespace {

constexpr float kWorkingAngle = -20;
constexpr float kTurnSpeed = 100;

}  // namespace

void MedicalOdontolith::PutUp() { TurnAtSpeed(kWorkingAngle, kTurnSpeed); }

void MedicalOdontolith::PutDown() { TurnAtSpeed(0, kTurnSpeed); }

}  // namespace pip
