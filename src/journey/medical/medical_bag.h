#pragma once

#include "framework/effects/flash_controller.h"
#include "journey/medical/medical_main.h"

namespace pip {

// The doctor's bag, out of which the instruments come.
class MedicalBag : public MedicalMain {
 public:
  Ref<FlashController> Script_FlashController() const { return script_FlashController; }
  void SetScript_FlashController(Ref<FlashController> flash) { script_FlashController = flash; }
  // The first shake of a wait asks for a tap without words.
  bool IsFirstShake() const { return isFirstShake; }
  void SetIsFirstShake(bool first) { isFirstShake = first; }

  // It rises from below the view to the bat's side, and sinks back. Neither happens twice in a row.
  void Show() override;
  void Hide(Vec3 endPos = {}) override;

  // Shakes now, and again every few seconds until stopped. A shake under way always settles.
  void StartShake();
  void StopShake() { CancelInvoke(&MedicalBag::StartShake); }

 private:
  void OnCreate() override { script_ChildObject = this; }

  Ref<FlashController> script_FlashController;
  bool isFirstShake = true;
};

}  // namespace pip
