/*
 * Raises the tablet out of the bottle, and lets it be picked up only when the pop has ended.
 */
#include "journey/medical/medical_tablet.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kPopHeight = 150;
constexpr float kPopTime = 0.5f;
constexpr float kStepForward = 0.2f;  // from behind the bottle to before it

}  // namespace

void MedicalTablet::Show() {
  tween::MoveTo(
      Object(), {.y = Object().Position().y + kPopHeight},
      {.time = kPopTime, .ease = Ease::OutBack, .onComplete = Call(&MedicalTablet::OnTabletShowComplete)});
}

void MedicalTablet::OnTabletShowComplete() {
  // From here on it no longer moves with its former parent.
  Object().SetParent(nullptr);
  Object().SetZ(Object().Position().z - kStepForward);
  // Set before the callback, so that a listener who asks IsCanGet gets true.
  isCanGet = true;
  OnMedicalShowComplete(*this);
}

}  // namespace pip
