/*
 * Arcs the tube out to a landing 30 below the bag, tilts it while held, and lets its cap fall out
 * of view, where it is destroyed.
 */
#include "journey/medical/medical_cream.h"

#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"

namespace pip {

namespace {

constexpr float kLandingDrop = 30;
constexpr float kHeldAngle = -35;
constexpr float kCapFallSpeed = 100;

}  // namespace

void MedicalCream::Show() { ArcOut(kLandingDrop); }

void MedicalCream::OnHideComplete() {
  Object().SetActive(false);
  MedicalItems::OnHideComplete();
}

void MedicalCream::Get() { TurnTo(kHeldAngle); }

void MedicalCream::HideCup() {
  SceneObject& cap = creamCapSprite->Object();
  // Freed from the tube, so that carrying or tilting the tube no longer moves the falling cap.
  cap.SetParent(nullptr);
  tween::MoveTo(cap, {.y = BelowView(*creamCapSprite)},
                {.speed = kCapFallSpeed, .onComplete = Call(&MedicalCream::OnHideCupComplete)});
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
}

}  // namespace pip
