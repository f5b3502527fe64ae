/*
 * Ties a wipe to the box it came from, and lets it drop out of the view and end there. The fall
 * has a fixed speed, so its time is worked out from the height.
 */
#include "journey/medical/medical_wipes.h"

#include "engine/camera.h"
#include "framework/config/config_main.h"
#include "journey/animals/fall_off.h"

namespace pip {

namespace {

constexpr std::string_view kDirtyImage = "wipes4";
constexpr float kSpotRadius = 25;
constexpr float kFallDepth = 1 / 1.5f;  // below the camera, in heights of the view
constexpr float kFallSpeed = 650;

}  // namespace

void MedicalWipes::SetIsDirty(bool dirty) {
  if (isDirty) return;
  isDirty = dirty;
  selfSprite->SetImage(kDirtyImage);
}

void MedicalWipes::SetScript_MedicalWipesBox(MedicalWipesBox& box) {
  script_MedicalWipesBox = box;
  // With two already used this makes three, and the box changes its picture.
  box.SetWipesUsedCount(box.WipesUsedCount() + 1);
}

bool MedicalWipes::CheckPosition() const { return IsWithin(kSpotRadius); }

void MedicalWipes::FallDown() {
  // In a view 900 high with the camera at y 0, this is -600, below the edge at -450. From y 50 the
  // fall is 650 units and takes 1 s.
  const float endY = Camera::Main().Position().y - ConfigMain::CameraSize().y * kFallDepth;
  const float time = std::abs(Object().Position().y - endY) / kFallSpeed;
  TumbleTo(Object(), endY, time, Call(&MedicalWipes::OnFallComplete));
}

}  // namespace pip
