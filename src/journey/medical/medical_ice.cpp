/*
 * Starts the thermometer's downward shake and passes its completion on to the ice pack's own
 * listener.
 */
#include "journey/medical/medical_ice.h"

namespace pip {

namespace {

constexpr float kSpotRadius = 80;

}  // namespace

void MedicalIce::StartScript() {
  // Needs a thermometer to be set, and comes before the shake so that its end is heard.
  script_MedicalTemp->OnTempScriptComplete = Call(&MedicalIce::OnTempScriptComplete);
  script_MedicalTemp->StartShake(MedicalTemp::CHANGE_TYPE::decrease);
}

void MedicalIce::OnHideComplete() {
  Object().SetActive(false);
  MedicalItems::OnHideComplete();
}

bool MedicalIce::CheckPosition() const { return IsWithin(kSpotRadius); }

}  // namespace pip
