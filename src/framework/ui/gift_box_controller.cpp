/*
 * Fills a box with sixteen gifts, slides it into view and lets the player drag one gift out of it.
 * Fill hands the gifts to the drag controller, whose callbacks then drive the rest. The first gift
 * pressed moves from the box to the animal's object, and the box slides back to where it came
 * from. The end of that slide and the delivery of the gift can come in either order: each has its
 * flag, and HideBox acts once both are set, so it has to be called after each of them.
 */
#include "framework/ui/gift_box_controller.h"

#include <numeric>

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr int kGifts = 16;
constexpr int kCandyImages = 8;
constexpr int kColumns = 4;
constexpr Vec2 kFirstPlace{-280, 150};
constexpr Vec2 kSpacing{180, -100};
constexpr float kSlideTime = 1;
// A gift in the hand is drawn larger than where it lies or is worn, and sways, so that one held over the
// animal does not look given before the finger lets go.
constexpr float kHeldScale = 1.25f;
constexpr float kLiftTime = 0.15f;
constexpr float kSway = 8;  // degrees to either side
constexpr float kSwayTime = 0.45f;

}  // namespace

void GiftBoxController::OnStart() {
  Fill();
  MovingObjectController& drag = *script_MovingObjectController;
  drag.SetIsWaitForMove(true);
  drag.OnMouseDown = Call(&GiftBoxController::OnMovingTouchDown);
  drag.OnMouseUp = Call(&GiftBoxController::OnMovingTouchUp);
  drag.OnMouseMove = Call(&GiftBoxController::OnMouseMove);
  drag.OnMovePosition = ClampToView;
}

void GiftBoxController::Fill() {
  std::vector<int> numbers(ImageCount());
  std::iota(numbers.begin(), numbers.end(), 1);
  for (int i = 0; i < kGifts; ++i) {
    // Sixteen bow numbers for sixteen places: each drawn number is taken out of the list, so no
    // bow repeats. Eight candies cannot fill the box without repeats, so there the list stays
    // whole.
    const int number = selfGiftType == GIFT_TYPE::bow ? TakeRandom(numbers) : numbers[RandomIndex(numbers)];
    auto& sprite = Instantiate<Sprite>(prefab_GiftItemGO);
    SceneObject& gift = sprite.Object();
    sprite.SetImage(ImageName(number));
    // Column and row of the gift. The y spacing is negative, so rows run downwards: gift 6 is in
    // column 2, row 1, at (-280 + 360, 150 - 100) = (80, 50).
    const Vec2 cell{static_cast<float>(i % kColumns), static_cast<float>(i / kColumns)};
    gift.SetParent(Object());
    gift.SetLocalPosition({kFirstPlace + kSpacing * cell, -depth::kStep});
    list_GiftItems.push_back(gift);
    script_MovingObjectController->AddObjectToList(gift);
  }
}

int GiftBoxController::ImageCount() const { return selfGiftType == GIFT_TYPE::bow ? kGifts : kCandyImages; }

std::string GiftBoxController::ImageName(int number) const {
  return (selfGiftType == GIFT_TYPE::bow ? "bow" : "candy") + std::to_string(number);
}

void GiftBoxController::Show(Vec3 from, Vec3 to) {
  // Hide slides back to this point, so Show has to come first.
  startPos = from;
  Object().SetPosition(from);
  tween::MoveTo(
      Object(), tween::XY(to),
      {.time = kSlideTime, .ease = Ease::OutBack, .onComplete = Call(&GiftBoxController::OnShowComplete)});
}

void GiftBoxController::OnShowComplete() {
  OnGiftBoxShow();
  script_MovingObjectController->SetIsWaitForMove(false);
}

void GiftBoxController::OnMovingTouchDown() {
  SceneObject* chosen = script_MovingObjectController->GetMoveObject();
  if (chosen) Lift(*chosen);
  // A gift picked up again while the box is leaving is still lifted above, but must not start a
  // second Hide.
  if (isHide || !chosen) return;
  // Off the box, the gift no longer moves with it and does not go when the box is destroyed.
  chosen->SetParent(animalCollider->Object());
  for (const auto& gift : list_GiftItems) {
    if (gift.Get() != chosen) script_MovingObjectController->RemoveObjectFromList(gift);
  }
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  Hide();
}

void GiftBoxController::Lift(SceneObject& gift) {
  tween::ScaleTo(gift, {.x = kHeldScale, .y = kHeldScale}, {.time = kLiftTime, .ease = Ease::OutQuad});
  // The sway runs between this angle and its opposite, so it has to start at one end; from 0 it
  // would lean to one side only.
  gift.SetRotation(-kSway);
  tween::RotateTo(gift, kSway, {.time = kSwayTime, .ease = Ease::InOutSine, .loop = Loop::PingPong});
}

void GiftBoxController::PutDown(SceneObject& gift) {
  tween::ScaleTo(gift, {.x = 1, .y = 1}, {.time = kLiftTime, .ease = Ease::OutQuad});
  tween::RotateTo(gift, 0, {.time = kLiftTime, .ease = Ease::OutQuad});
}

void GiftBoxController::Hide() {
  isHide = true;
  tween::MoveTo(
      Object(), tween::XY(startPos),
      {.time = kSlideTime, .ease = Ease::InBack, .onComplete = Call(&GiftBoxController::OnHideComplete)});
}

void GiftBoxController::OnHideComplete() {
  isHideComplete = true;
  HideBox();
}

void GiftBoxController::HideBox() {
  if (!isHideComplete || !isGiftComplete) return;
  OnGiftBoxComplete();
  Object().Destroy();
}

}  // namespace pip
