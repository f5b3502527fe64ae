#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// The toothbrush. It drops below the bag and waits there for its paste.
class MedicalToothbrush : public MedicalItems {
 public:
  Ref<SceneObject> workpointGO;  // the bristles
  Ref<Sprite> spriteToothPaste;  // the paste on the bristles, grown by the tube

  void Show() override;
  using MedicalItems::Hide;
  // Back to where it left the bag, at half its size.
  void Hide();
};

}  // namespace pip
