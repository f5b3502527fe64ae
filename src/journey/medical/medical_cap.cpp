/*
 * Flies the cap between the bat's head and a point above the view.
 */
#include "journey/medical/medical_cap.h"

#include "framework/motion/view_edges.h"
#include "framework/stage/depth.h"
#include "journey/medical/kit_place.h"

namespace pip {

namespace {

constexpr Vec3 kRestingPlace{152, 531, -depth::kSmallStep};

}  // namespace

void MedicalCap::Show() {
  AttachToBat(Object(), kRestingPlace);
  FlyIn(*this, {.y = AboveView(*selfSprite)});
}

void MedicalCap::Hide(Vec3 /*endPos*/) {
  // Puts the cap on the head first, so the flight out starts there wherever the cap was.
  AttachToBat(Object(), kRestingPlace);
  FlyOut(*this, {.y = AboveView(*selfSprite)});
}

}  // namespace pip
