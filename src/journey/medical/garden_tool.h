#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A long tool that hangs down out of the bag, and goes back to the very place on the bag where it came out.
class GardenTool : public MedicalItems {
 public:
  using MedicalItems::Hide;

  // Records where it lies on the bag, and drops below it.
  void Show() override;
  // Back into the bag, at half size.
  void Hide() { HideAtHalfSize(StartPos()); }
  void Hide(float delay) { Invoke(&GardenTool::ReturnNow, delay); }

 private:
  void ReturnNow() { Hide(); }
};

}  // namespace pip
