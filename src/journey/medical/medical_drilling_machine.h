#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// The drill, which takes the caries out of a tooth. It goes back to where it left the bag.
class MedicalDrillingMachine : public MedicalItems {
 public:
  Ref<SceneObject> workpointGO;  // its bit

  void Show() override;
  using MedicalItems::Hide;
  // Back to the bag at half its size.
  void Hide();
  void PutUp();
  void PutDown();
};

}  // namespace pip
