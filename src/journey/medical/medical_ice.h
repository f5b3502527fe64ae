#pragma once

#include "journey/medical/medical_temp.h"

namespace pip {

// An ice pack, which brings a thermometer's reading down.
class MedicalIce : public MedicalItems {
 public:
  using actionIceScriptComplete = Callback<>;

  actionIceScriptComplete OnIceScriptComplete;  // the reading has fallen
  Ref<MedicalTemp> Script_MedicalTemp() const { return script_MedicalTemp; }
  void SetScript_MedicalTemp(Ref<MedicalTemp> temp) { script_MedicalTemp = temp; }

  // Takes the thermometer's event over from whoever had it.
  void StartScript();
  void OnHideComplete() override;
  bool CheckPosition() const override;

 private:
  void OnTempScriptComplete() { OnIceScriptComplete(); }

  Ref<MedicalTemp> script_MedicalTemp;
};

}  // namespace pip
