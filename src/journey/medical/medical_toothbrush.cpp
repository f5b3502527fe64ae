/*
 * Relies on the base class for both ways; only the depth of the drop is its own.
 */
#include "journey/medical/medical_toothbrush.h"

namespace pip {

namespace {

constexpr float kDrop = 280;

}  // namespace

void MedicalToothbrush::Show() { DropBelowBag(kDrop); }

void MedicalToothbrush::Hide() { HideAtHalfSize(StartPos()); }

}  // namespace pip
