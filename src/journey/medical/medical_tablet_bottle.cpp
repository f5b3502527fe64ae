/*
 * Open moves the cover aside, and its landing brings out the tablet. Close runs the same stored
 * path backwards, and its end sends the bottle home. Since the path is built in Open and turned
 * round in place by Close, each Close needs an Open before it.
 */
#include "journey/medical/medical_tablet_bottle.h"

#include <algorithm>

#include "engine/tween.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr Vec3 kCoverPeak{90, 100, 0};  // from the closed cover
constexpr Vec2 kCoverRest{180, -60};    // from the bottle
constexpr float kCoverTime = 0.5f;

}  // namespace

void MedicalTabletBottle::Open() {
  const Vec3 cover = coverGO->Position();
  path = {cover, cover + kCoverPeak, {Object().Position().xy() + kCoverRest, cover.z}};
  MoveCover(Call(&MedicalTabletBottle::OnOpenComplete));
}

void MedicalTabletBottle::Close() {
  std::ranges::reverse(path);
  MoveCover(Call(&MedicalTabletBottle::OnCloseComplete));
}

void MedicalTabletBottle::MoveCover(Callback<> onMoved) {
  tween::MoveAlong(*coverGO, path,
                   {.time = kCoverTime, .ease = Ease::Linear, .onComplete = std::move(onMoved)});
}

void MedicalTabletBottle::OnOpenComplete() {
  SceneObject& tablet = script_MedicalTablet->Object();
  // The waiting spot is saved first, as the next line moves the tablet away from it.
  script_MedicalTablet->SetStartPos(tablet.Position());
  tablet.SetPosition(Object().Position() + depth::kJustBehind);
  tablet.SetActive(true);
  script_MedicalTablet->Show();
}

}  // namespace pip
