/*
 * Gives out wipes up to a maximum and shows when none are left.
 */
#include "journey/medical/medical_wipes_box.h"

#include "journey/medical/medical_wipes.h"

namespace pip {

namespace {

constexpr std::string_view kEmptyImage = "wipes2";

}  // namespace

void MedicalWipesBox::SetWipesUsedCount(int count) {
  wipesUsedCount = count;
  if (IsBoxEmpty()) selfSprite->SetImage(kEmptyImage);
}

MedicalWipes* MedicalWipesBox::CreateWipes() {
  if (IsBoxEmpty()) return nullptr;
  auto& wipe = Instantiate<MedicalWipes>(prefab_MedicalWipes);
  // This call also raises the box's count, so CreateWipes must not count again.
  wipe.SetScript_MedicalWipesBox(*this);
  return &wipe;
}

}  // namespace pip
