#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A cotton swab for sores.
class MedicalSwab : public MedicalItems {
 public:
  Ref<SceneObject> workPointGO;  // the tip

  void OnHideComplete() override {
    Object().SetActive(false);
    MedicalItems::OnHideComplete();
  }

  // Tilted while held, upright when let go.
  void Get() { TurnTo(kHeldAngle); }
  void Put() { TurnTo(0); }

 private:
  static constexpr float kHeldAngle = 65;
};

}  // namespace pip
