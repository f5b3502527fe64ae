#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A stethoscope. It drops out of the bag, is held by its chest piece, and is laid onto the heart.
class MedicalPhonendoscope : public MedicalItems {
 public:
  static constexpr float kDrop = 180;  // below the bag, where it comes to rest

  Ref<SceneObject> workPointGO;  // the chest piece

  // Remembers the bag as the way home, and drops below it.
  void Show() override;
  // Moves it at once so that the chest piece lies on `pos` in x and y; it takes pos's z.
  void SetPos(Vec3 pos);
  using MedicalItems::Hide;
  // Back into the bag, at half size, after a delay.
  void Hide(float delay) { Invoke(&MedicalPhonendoscope::Hide, delay); }
  void Hide();
};

}  // namespace pip
