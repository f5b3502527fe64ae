/*
 * Injection books itself again by timer, one picture a call, until the last one raises the event.
 */
#include "journey/medical/medical_syringe.h"

#include <string>

namespace pip {

void MedicalSyringe::Show() {
  SetStartPos(Object().Position());
  MedicalItems::Show();
}

void MedicalSyringe::Injection() {
  selfSprite->SetImage("syringe_" + std::to_string(siryngeNum));
  // From 1 to 4 that is four calls and three pauses, 1.5 s in all.
  if (siryngeNum != kLastPicture) {
    ++siryngeNum;
    Invoke(&MedicalSyringe::Injection, kPicturePause);
  } else {
    OnInjectionComplete();
  }
}

void MedicalSyringe::Hide() { HideAtHalfSize(StartPos()); }

void MedicalSyringe::Turn(float degrees) { TurnTo(degrees, {.speed = kTurnSpeed}); }

}  // namespace pip
