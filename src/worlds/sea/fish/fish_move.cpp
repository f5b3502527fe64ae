/*
 * Lets the child lift the fish and decides on release whether it slides back or swims off. A low
 * release returns it to where it was picked up and brings the shaking back; a high one empties the
 * drag and starts the swim together with the rise of the camera and the bat. The owner is told
 * when the bat has risen, which does not depend on the fish having arrived.
 */
#include "worlds/sea/fish/fish_move.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/animals/animals_general.h"
#include "journey/animals/meeting.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr float kSwimSpeed = 150;
constexpr float kCameraRise = 460;
constexpr float kBatRise = 250;
constexpr float kRiseTime = 2;
constexpr float kShakeAgainAfter = 1;

}  // namespace

void FishMove::OnStart() {
  MovingObjectController& drag = *script_MovingObjectController;
  drag.OnMouseUp = Call(&FishMove::OnMouseUp);
  drag.OnMouseDown = Call(&FishMove::OnMouseDown);
  drag.AddObjectToList(Object());
  // The drag starts paused, and no method here opens it; that is left to the owner.
  drag.isWaitForMove = true;
}

void FishMove::OnMouseDown() {
  if (!IsHeld()) return;
  script_Sea_Animals_FishAnimation->StopShake();
  HideSkipButton();
}

void FishMove::OnMouseUp() {
  if (!IsHeld()) return;
  MovingObjectController& drag = *script_MovingObjectController;
  drag.SetMovingObjectNull();
  if (Object().LocalPosition().y < kHighEnough) {
    // Read after the hold was cleared, so the controller must keep the start position beyond
    // SetMovingObjectNull.
    tween::MoveTo(Object(), tween::XYZ(drag.GetMoveObjectStartPosition()),
                  {.speed = AnimalsGeneral::kSlideSpeed, .ease = Ease::OutQuad});
    script_Sea_Animals_FishAnimation->StartShake(kShakeAgainAfter);
    return;
  }
  // Emptied before the swim, so that the fish cannot be grabbed out of its tween.
  drag.RemoveAllObjectFromList();
  MoveToPostion();
}

void FishMove::MoveToPostion() {
  // The swim has a steady mean speed, while the rise takes a fixed time. From (18, 400) it is 460
  // units, about 3.1 seconds, so the bat arrives first; from nearer than 300 units the fish does.
  const float time = Distance(Object().LocalPosition().xy(), kInTheWater.xy()) / kSwimSpeed;
  tween::MoveTo(Object(), tween::XYZ(kInTheWater),
                {.time = time,
                 .ease = Ease::OutBack,
                 .local = true,
                 .onComplete = Call(&FishMove::OnFishMoveComplete)});
  tween::RotateTo(Object(), 0, {.time = time, .ease = Ease::Linear, .local = true});
  tween::MoveBy(Camera::Main().Object(), {.y = kCameraRise}, {.time = kRiseTime, .ease = Ease::Linear});
  tween::MoveBy(TheBat().Object(), {.y = kBatRise},
                {.time = kRiseTime, .ease = Ease::Linear, .onComplete = Call(&FishMove::OnMoveComplete)});
}

void FishMove::OnFishMoveComplete() {
  script_Sea_Animals_FishAnimation->Swim();
  PlaySound(SOUND_TYPE::ITEM_SPLASH);
  PlayVoice(VOICE_TYPE::TRUE);
}

}  // namespace pip
