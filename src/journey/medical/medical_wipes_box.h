#pragma once

#include "engine/scene.h"
#include "journey/medical/medical_items.h"

namespace pip {

class MedicalWipes;

// A box that gives out a few wipes, and looks empty as soon as the last has been taken.
class MedicalWipesBox : public MedicalItems {
 public:
  Template prefab_MedicalWipes;
  int MaxUsedCount() const { return maxUsedCount; }

  int WipesUsedCount() const { return wipesUsedCount; }
  void SetWipesUsedCount(int count);
  bool IsBoxEmpty() const { return wipesUsedCount >= maxUsedCount; }
  // None when the box is empty. The caller places it.
  MedicalWipes* CreateWipes();

 private:
  int wipesUsedCount = 0;
  int maxUsedCount = 3;
};

}  // namespace pip
