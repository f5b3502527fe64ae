/*
 * Runs the gift box of a meeting: RaiseGiftBox brings it into view, and DropGift decides what
 * becomes of a gift that the child lets go. A gift dropped on the animal completes the box. Any
 * other is put down within reach, so that the child can try again.
 */
#include "journey/animals/gift_box.h"

#include "engine/tween.h"
#include "framework/motion/view_edges.h"
#include "framework/stage/depth.h"
#include "journey/animals/animals_general.h"
#include "journey/animals/meeting.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

void LeaveGift(SceneObject& gift) {
  GiftBoxController::PutDown(gift);
  // A smaller z is nearer, so this puts the gift one step in front of the bat.
  gift.SetZ(TheBat().Object().Position().z - depth::kStep);
  const Rect box = gift.Get<Sprite>()->Bounds();
  // Works from the picture's centre, hence the empty offset. The result is a place for the box and
  // not for the gift's own position, which is why the move below goes by the difference of the two
  // centres.
  const Rect inView =
      Rect::Around(AnimalsGeneral::ItemMovePosition({box.Centre(), 0}, {}, box.Size()).xy(), box.Size());
  const Rect clear = ClearOfHomeButton(inView);
  if (clear == inView) return;
  // A move by an amount does not fight the finger, should the child pick it up again at once.
  tween::MoveBy(gift, tween::XY(clear.Centre() - box.Centre()),
                {.speed = AnimalsGeneral::kSlideSpeed, .ease = Ease::Linear});
}

}  // namespace

void RaiseGiftBox(GiftBoxController& box, float beforeTheBat) {
  const Vec3 middle{Camera::Main().Position().xy(), TheBat().Object().Position().z - beforeTheBat};
  box.Object().SetActive(true);
  // Start and end share x and depth, so the box rises straight up.
  box.Show({middle.x, BelowView(*box.selfSprite), middle.z}, middle);
}

bool DropGift(GiftBoxController& box, SceneObject& gift) {
  box.script_MovingObjectController->SetMovingObjectNull();
  // The gift's position counts, not its picture: a gift that only overlaps the animal with its
  // edge is not given.
  if (!box.animalCollider->Bounds().Contains(gift.Position().xy())) {
    LeaveGift(gift);
    return false;
  }
  box.isGiftComplete = true;
  box.script_MovingObjectController->RemoveAllObjectFromList();
  return true;
}

}  // namespace pip
