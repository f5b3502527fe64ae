/*
 * Hangs pieces on the bat and flies them in and out, each flight ending in the piece's show or
 * hide callback.
 */
#include "journey/medical/kit_place.h"

#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr float kFlightTime = 1;
constexpr Vec2 kKitSize{220, 220};  // holds the bucket, and the bag as it shakes

}  // namespace

void AttachToBat(SceneObject& piece, Vec3 place) {
  piece.SetParent(TheBat().Object());
  piece.SetActive(true);
  // Set after the parent, so that the place is read in the bat's units.
  piece.SetLocalPosition(place);
}

void FlyIn(MedicalMain& piece, tween::Axes from) {
  // The piece's present position is the goal, so it must be in its resting place before this call.
  tween::MoveFrom(
      piece.Object(), from,
      {.time = kFlightTime, .ease = Ease::OutBack, .onComplete = piece.Call(&MedicalMain::OnShowComplete)});
}

void FlyOut(MedicalMain& piece, tween::Axes to) {
  tween::MoveTo(
      piece.Object(), to,
      {.time = kFlightTime, .ease = Ease::InBack, .onComplete = piece.Call(&MedicalMain::OnHideComplete)});
}

Rect BatAndKitArea() {
  const Bat_Controller& bat = TheBat();
  // Only the centre goes through the bat's transform; the size is used as it stands.
  return bat.selfAnim->Bounds().Union(Rect::Around(bat.Object().LocalToWorld() * kKitPlace, kKitSize));
}

}  // namespace pip
