#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// Drives nails. Its working pose, while held, is the one it is put down in: tipped so that the face comes
// down.
class InstrumentHammer : public MedicalItems {
 public:
  Ref<SceneObject> workPointsGO;  // the face of the head

  void PutDown();
  void PutUp();
};

}  // namespace pip
