#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A scarf on offer. It rises from below the view, and unless it is chosen it sinks there again for good.
class MedicalScraft : public MedicalItems {
 public:
  static constexpr int kColours = 4;

  // From 1 to kColours.
  void SetScraftColor(int colour);

  // Rises to where it has been placed.
  void Show() override;
  void Hide(Vec3 endPos = {}) override;
  void OnHideComplete() override;
  bool CheckPosition() const override;

 private:
};

}  // namespace pip
