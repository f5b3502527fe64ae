#pragma once

#include "journey/medical/medical_temp.h"

namespace pip {

// An ice pack, which brings a thermometer's reading down.
class MedicalIce : public MedicalItems {
 public:
  using actionIceScriptComplete = Callback<>;

  actionIceScriptComplete OnIceScriptComplete;  // the reading has fallen
  Ref<MedicalTemp> script_MedicalTemp;

  // Takes the thermometer's event over from whoever had it.
  void StartScript();
  void OnHideComplete() override;
  bool CheckPosition() const override;

 private:
  void OnTempScriptComplete() { OnIceScriptComplete(); }
};

}  // namespace pip
