/*
 * Moves an instrument along three-point paths, out through ArcOut and home through Hide, and turns
 * it to its poses. Both paths end in a completion callback, and arrival outside also sets the
 * tools' depth.
 */
#include "journey/medical/medical_items.h"

#include "engine/tween.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr Vec2 kPeak{110, 100};
constexpr float kLandingX = 220;
constexpr float kLandingDrop = 80;
constexpr float kShowTime = 0.5f;
constexpr float kHideSpeed = 500;
constexpr float kSpotRadius = 50;
constexpr float kSameScale = 1e-5f;

}  // namespace

void MedicalItems::OnShowComplete() {
  Object().SetZ(depth::kTools);
  MedicalMain::OnShowComplete();
}

void MedicalItems::Show() { ArcOut(kLandingDrop); }

void MedicalItems::ArcOut(float drop) { ArcOut(kPeak, {kLandingX, -drop}); }

void MedicalItems::DropBelowBag(float drop) {
  constexpr float kRise = 50;
  // Must be read before the arc starts; from here on the spot is the way back.
  startPos = Object().Position();
  ArcOut({0, kRise}, {0, -drop});
}

void MedicalItems::ArcOut(Vec2 peak, Vec2 landing) {
  // Taken off both points so that the image's middle follows them. With a middle 10 to the right
  // of the object's position, a landing at 220 puts the object at 210.
  const Vec2 offset = script_objectSizeGetter->Offset();
  const Vec3 from = Object().Position();
  tween::MoveAlong(
      Object(), {from, from + Vec3{peak - offset, 0}, from + Vec3{landing - offset, 0}},
      {.time = kShowTime, .ease = Ease::Linear, .onComplete = Call(&MedicalItems::OnShowComplete)});
  if (!IsFullSize()) tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = kShowTime, .ease = Ease::Linear});
}

void MedicalItems::Hide(Vec3 endPos) {
  const Vec3 from = Object().Position();
  // Halfway across, and above the start by half the height difference. From (0, 0) to (200, -100)
  // it is (100, 50), a hop before the descent; to (200, 100) the path is straight.
  const Vec3 middle{(from.x + endPos.x) / 2, from.y + std::abs(from.y - endPos.y) / 2, from.z};
  const std::vector<Vec3> path{from, middle, endPos};
  const float time = tween::PathLength(path) / kHideSpeed;
  tween::MoveAlong(Object(), path,
                   {.time = time, .ease = Ease::Linear, .onComplete = Call(&MedicalItems::OnHideComplete)});
  // The present scale is the goal here, and the tween supplies the full size to start from.
  if (!IsFullSize()) tween::ScaleFrom(Object(), {.x = 1, .y = 1}, {.time = time, .ease = Ease::Linear});
}

void MedicalItems::HideAtHalfSize(Vec3 endPos) {
  // Set before Hide, which reads this scale as the size to end at.
  Object().SetLocalScale({0.5f, 0.5f, 1});
  Hide(endPos);
}

bool MedicalItems::CheckPosition() const { return IsWithin(kSpotRadius); }

void MedicalItems::TurnTo(float degrees, Turning turning) {
  tween::Stop(Object());
  tween::RotateTo(Object(), degrees,
                  {.time = turning.time,
                   .speed = turning.speed,
                   .ease = Ease::Linear,
                   .onComplete = std::move(turning.onComplete)});
}

bool MedicalItems::IsFullSize() const { return Distance(Object().LocalScale(), Vec3{1, 1, 1}) < kSameScale; }

}  // namespace pip
