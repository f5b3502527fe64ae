/*
 * Shows the fill level as the mud's opacity, and reports a full spoon just once.
 */
#include "journey/medical/medical_spoon.h"

namespace pip {

void MedicalSpoon::SetDirtyPercent(float value) {
  if (dirtyPercent >= 1) return;
  dirtyPercent = std::min(value, 1.f);
  dirtySprite->colour = Colour::White(dirtyPercent);
  if (dirtyPercent >= 1) OnSpoonDirty(*this);
}

}  // namespace pip
