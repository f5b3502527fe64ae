/*
 * Turns a drag on the jellyfish into a lift. The grab records her height and how far she must
 * rise; the release compares the two and either puts her back with a new wiggle to come, or takes
 * her off the drag list and sends her, the camera and the bat up together. Her rise and the
 * camera's end in separate handlers, and whichever finishes second fires OnJellyfishComplete.
 * JellyfishMoveAway is a later, separate step that ends in its own callback.
 */
#include "worlds/sea/jellyfish/jellyfish_move.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip {

namespace {

constexpr float kShakeAgainAfter = 1;
constexpr float kRiseSpeed = 300;  // of her own rise
constexpr float kCameraRiseTime = 2;
constexpr float kAwayRise = 300;
constexpr float kAwayTime = 3;
constexpr int kSeaLayer = 2;
constexpr float kShadowFade = 0.3f;

}  // namespace

float JellyfishMove::LiftNeeded(float fingerY) {
  // With the view's top at 500 and the finger at 200, the room is 500 - 120 - 200 = 180, so a rise
  // of 180 is enough. A finger at -300 would have 680 and is held to 400; one above 380 gives 0,
  // and then a release at the height of the grab counts.
  const float room = Camera::Main().View().Top() - kRoomAtTheTop - fingerY;
  return std::clamp(room, 0.f, kLift);
}

void JellyfishMove::OnStart() {
  MovingObjectController& drag = *script_MovingObjectController;
  drag.AddObjectToList(Object());
  drag.SetIsWaitForMove(true);
  drag.OnMouseDown = Call(&JellyfishMove::OnMouseDown);
  drag.OnMouseUp = Call(&JellyfishMove::OnMouseUp);
}

void JellyfishMove::OnMouseDown() {
  // Null never equals her address, so this also covers a touch that holds nothing.
  if (script_MovingObjectController->GetMoveObject() != &Object()) return;
  Animation().StopShake();
  grabY_ = Object().LocalPosition().y;
  liftNeeded_ = LiftNeeded(script_MovingObjectController->GetTouchPosition().y);
}

// She counts as lifted by how far she has risen since the grab, so that no grab can leave her out of reach.
void JellyfishMove::OnMouseUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  if (drag.GetMoveObject() != &Object()) return;
  drag.SetMovingObjectNull();
  if (Object().LocalPosition().y - grabY_ < liftNeeded_) {
    Object().SetPosition(drag.GetMoveObjectStartPosition());
    Animation().StartShake(kShakeAgainAfter);
    return;
  }
  // Off the list before the tweens start, so that a new grab cannot pull against them.
  drag.RemoveAllObjectFromList();
  MoveToPostion();
}

void JellyfishMove::MoveToPostion() {
  SceneObject& body = Object();
  const Vec2 from = body.LocalPosition().xy();
  // The depth is left out of the distance, though the tween sets it too. From (-100, 12) to (-100,
  // 612) is 600 units, so 2 seconds.
  const float time = Distance(from, kInTheWater.xy()) / kRiseSpeed;
  tween::MoveTo(body, tween::XYZ(kInTheWater),
                {.time = time,
                 .ease = Ease::OutBack,
                 .local = true,
                 .onComplete = Call(&JellyfishMove::OnJellyfishMoveComplete)});
  tween::RotateTo(body, 0, {.time = time, .ease = Ease::Linear, .local = true});
  // Her shadow stays on the sand.
  if (Bone* shadow = Animation().selfAnim->FindBone("shadow")) {
    shadow->Flash(Colour::White(1), Colour::White(0), kShadowFade);
  }
  tween::MoveBy(Camera::Main().Object(), {.y = kCameraRise},
                {.time = kCameraRiseTime,
                 .ease = Ease::Linear,
                 .onComplete = Call(&JellyfishMove::OnCameraMoveComplete)});
  tween::MoveBy(TheBat().Object(), {.y = kBatRise}, {.time = kCameraRiseTime, .ease = Ease::Linear});
}

void JellyfishMove::OnJellyfishMoveComplete() {
  const auto& layers = TheLevel().paralax;
  // With fewer than three layers, or no container in the third, she keeps her present parent.
  if (layers.size() > kSeaLayer && layers[kSeaLayer].levelContainerGO) {
    Object().SetParent(*layers[kSeaLayer].levelContainerGO);
  }
  // The flag is set before the other is tested, so the callback fires once, in the later of the
  // two handlers, whatever the order.
  isJellyfishComplete = true;
  if (isCameraComplete) OnJellyfishComplete();
  PlaySound(SOUND_TYPE::ITEM_SPLASH);
  PlayVoice(VOICE_TYPE::TRUE);
}

void JellyfishMove::OnCameraMoveComplete() {
  isCameraComplete = true;
  if (isJellyfishComplete) OnJellyfishComplete();
}

void JellyfishMove::JellyfishMoveAway() {
  PlaySound(SOUND_TYPE::ANIMAL_HAPPY_JELLYFISH);
  SceneObject& skeleton = Animation().Object();
  tween::MoveBy(
      skeleton, {.y = kAwayRise},
      {.time = kAwayTime, .ease = Ease::OutQuad, .onComplete = Call(&JellyfishMove::OnMoveAwayComplete)});
  // Shrinks over the same time as the rise, so she has no size left when the move's handler runs.
  tween::ScaleTo(skeleton, {.x = 0, .y = 0}, {.time = kAwayTime, .ease = Ease::OutQuad});
}

}  // namespace pip
