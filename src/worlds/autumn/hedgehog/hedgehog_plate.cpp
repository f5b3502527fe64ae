/*
 * Slides the plate in and out at the bottom of the view and settles microbes on it. Show picks an
 * x from the hedgehog's place and raises the plate from below the view; Hide lowers it again and
 * switches it off. AddMicrobe takes a microbe that lies over the plate and uses
 * IsMicrobeInPositionExist to pass over the spots already taken.
 */
#include "worlds/autumn/hedgehog/hedgehog_plate.h"

#include <algorithm>
#include <limits>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr float kMoveTime = 1;
constexpr float kGap = 50;         // between its lower edge and the view's bottom, below it or above
constexpr float kInsideView = 10;  // the least room on its left
constexpr float kSameSpot = 1e-10f;

float SquaredDistance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

void HedgehogPlate::OnStart() { SpriteTexturesController::ChangeTextures(selfSprite->Object()); }

float HedgehogPlate::OutOfView() const {
  return Camera::Main().View().Bottom() - selfSprite->Size().y / 2 - kGap;
}

float HedgehogPlate::InView() const {
  return Camera::Main().View().Bottom() + selfSprite->Size().y / 2 + kGap;
}

void HedgehogPlate::Show(const Skeleton& hedgehogAnim) {
  Object().SetActive(true);
  const float left = Camera::Main().View().Left();
  const float halfWidth = selfSprite->Size().x / 2;
  const float hedgehogLeft = hedgehogAnim.Object().Position().x - hedgehogAnim.Bounds().width / 2;
  // Midway between the view's edge and the hedgehog, unless that cuts the plate off. With left =
  // -500 and halfWidth = 150, a hedgehogLeft of 100 gives x = -200, which fits; a hedgehogLeft of
  // -300 gives -400, whose left edge at -550 is out of view, so x becomes -340.
  float x = left + (hedgehogLeft - left) / 2;
  if (x - halfWidth - kInsideView < left) x = left + kInsideView + halfWidth;
  Object().SetPosition(Vec3{x, OutOfView(), Object().Position().z});
  tween::MoveTo(
      Object(), {.y = InView()},
      {.time = kMoveTime, .ease = Ease::OutBack, .onComplete = Call(&HedgehogPlate::OnShowComplete)});
}

void HedgehogPlate::OnShowComplete() {
  Object().SetParent(nullptr);
  OnShowHedgehogPlate();
}

void HedgehogPlate::Hide() {
  tween::MoveTo(
      Object(), {.y = OutOfView()},
      {.time = kMoveTime, .ease = Ease::InBack, .onComplete = Call(&HedgehogPlate::OnHideComplete)});
}

void HedgehogPlate::OnHideComplete() {
  OnHideHedgehogPlate();
  Object().SetActive(false);
}

bool HedgehogPlate::AddMicrobe(HedgehogMicrobe& objScript) {
  if (!selfSprite->Bounds().Contains(objScript.Object().Position().xy())) return false;
  objScript.Object().SetParent(Object());
  const Vec2 at = objScript.Object().Position().xy();
  SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& spot : list_MicrobePosition) {
    if (IsMicrobeInPositionExist(spot->Position(), objScript)) continue;
    const float distance = SquaredDistance(spot->Position().xy(), at);
    if (distance < best) {
      best = distance;
      nearest = spot.Get();
    }
  }
  // With every spot taken the microbe stays where it was let go, but it is still listed and the
  // answer is still true.
  if (nearest) objScript.Object().SetPosition(nearest->Position());
  list_AddedMicrobe.push_back(objScript);
  return true;
}

bool HedgehogPlate::IsMicrobeInPositionExist(Vec3 position, const HedgehogMicrobe& asking) const {
  return std::ranges::any_of(list_AddedMicrobe, [&](const Ref<HedgehogMicrobe>& microbe) {
    // The asking microbe is passed over, so its own place never counts as taken. The limit is a
    // squared distance: 1e-10 means 0.00001 apart.
    return microbe && microbe.Get() != &asking &&
           SquaredDistance(microbe->Object().Position().xy(), position.xy()) < kSameSpot;
  });
}

}  // namespace pip
