/*
 * Slides a scarf between its place and a point just below the view, with one tween for each way.
 * The end of the way down also ends the object.
 */
#include "journey/medical/medical_scraft.h"

#include "engine/tween.h"
#include "framework/motion/view_edges.h"

namespace pip {

namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kSpotRadius = 80;

}  // namespace

void MedicalScraft::SetScraftColor(int colour) { selfSprite->SetImage("scarf" + std::to_string(colour)); }

void MedicalScraft::Show() {
  // The tween ends where the scarf stands now, so it must be placed before this call.
  tween::MoveFrom(
      Object(), {.y = BelowView(*selfSprite)},
      {.time = kMoveTime, .ease = Ease::OutBack, .onComplete = Call(&MedicalScraft::OnShowComplete)});
}

void MedicalScraft::Hide(Vec3 /*endPos*/) {
  tween::MoveTo(
      Object(), {.y = BelowView(*selfSprite)},
      {.time = kMoveTime, .ease = Ease::InBack, .onComplete = Call(&MedicalScraft::OnHideComplete)});
}

void MedicalScraft::OnHideComplete() {
  // The base step runs first, while the scarf still exists.
  MedicalItems::OnHideComplete();
  Object().Destroy();
}

bool MedicalScraft::CheckPosition() const { return IsWithin(kSpotRadius); }

}  // namespace pip
