#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// The scaler, which knocks tartar off teeth.
class MedicalOdontolith : public MedicalItems {
 public:
  Ref<SceneObject> workPointGO;  // its tip

  // Tilted to work while held, upright when let go.
  void PutUp();
  void PutDown();
};

}  // namespace pip
