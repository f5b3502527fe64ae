#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A tablet. It comes out of its bottle, not out of the bag.
class MedicalTablet : public MedicalItems {
 public:
  // It has popped out, and may be picked up.
  bool IsCanGet() const { return isCanGet; }

  // Pops up from where it lies, just behind the bottle.
  void Show() override;

 private:
  void OnTabletShowComplete();

  bool isCanGet = false;
};

}  // namespace pip
