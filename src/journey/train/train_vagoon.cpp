/*
 * Takes the bat aboard and lets him out, with the camera following. Boarding makes him a child of
 * the wagon and switches him off, so that the train carries him; a whistle then delays the
 * callback that sets the train going. Leaving frees him first and reports once the flight is over.
 * Time 0 goes through the same steps without the glide.
 */
#include "journey/train/train_vagoon.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/meeting_words.h"
#include "journey/train/train_controller.h"

namespace pip {
namespace {

constexpr Vec2 kFlightOut{1100, 500};  // from the wagon
constexpr float kFlightOutSpeed = 300;
constexpr float kBoardingTime = 2;
constexpr float kCameraLead = 0.1f;
constexpr float kQuietStart = 2;  // being seated as a world begins makes no sound
constexpr float kWhistleFadeTime = 5;

}  // namespace

void TrainVagoon::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != kBatTag) return;
  PlayVoice(VOICE_TYPE::TRAIN_1);
  MouseAdd(kBoardingTime);
}

void TrainVagoon::MouseAdd(float time) {
  // Switched off at once, so that he cannot trigger a second boarding.
  selfBoxCollider2D->enabled = false;
  SceneObject& bat = TheBat().Object();
  bat.SetParent(Object());
  BatAnimation().FlyFast();
  TheBat().SetIsActive(false);

  const Vec3 seat = Object().Position() + kSeat;
  if (time == 0) {
    bat.SetPosition(seat);
    OnMouseUpdate();
    OnMouseAddComplete();
    return;
  }
  tween::MoveTo(bat, tween::XYZ(seat),
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&TrainVagoon::OnMouseAddComplete)});
  // The camera arrives 0.1 seconds before the bat, after 1.9 of a 2 second glide. A time other
  // than 0 must therefore be longer than kCameraLead.
  tween::MoveTo(
      Camera::Main().Object(), tween::XY(script_TrainController->script_objectSizeGetterRoad->Center()),
      {.time = time - kCameraLead, .ease = Ease::Linear, .onUpdate = Call(&TrainVagoon::OnMouseUpdate)});
}

void TrainVagoon::OnMouseAddComplete() {
  BatAnimation().FlyStop();
  TheBat().FaceRight();
  float whistleTime = 0;
  if (clocks::SinceSceneLoad() > kQuietStart) {
    whistleTime = PlaySound(SOUND_TYPE::TRAIN_WHISTLE);
    PlayVoice(VOICE_TYPE::TRAIN_2);
  }
  // The train waits until the whistle is over; with no whistle the wait is 0.
  Invoke(&TrainVagoon::OnMouseAddCompleteDelay, whistleTime);
}

void TrainVagoon::OnMouseAddCompleteDelay() {
  OnMouseAddVagoonComplete();
  FadeOutSound(SOUND_TYPE::TRAIN_WHISTLE, kWhistleFadeTime);
}

void TrainVagoon::MouseExit() {
  BatAnimation().isPlayWingEffect = true;
  // Freed before the flight, or the locomotive's turn and departure would take him along.
  TheBat().Object().SetParent(nullptr);
  BatAnimation().FlyFast();
  // Only x and y change, so he keeps the seat's depth until the train controller resets it. From
  // the seat the way is about 1130 long, which takes some 3.8 seconds.
  tween::MoveTo(TheBat().Object(), tween::XY(Object().Position().xy() + kFlightOut),
                {.speed = kFlightOutSpeed,
                 .ease = Ease::Linear,
                 .onUpdate = Call(&TrainVagoon::OnMouseUpdate),
                 .onComplete = Call(&TrainVagoon::OnMouseExitComplete)});
}

void TrainVagoon::OnMouseExitComplete() {
  BatAnimation().isPlayWingEffect = false;
  OnMouseExitVagoonComplete();
}

void TrainVagoon::OnMouseUpdate() {
  TheBat().MoveCamera(TheBat().Object().Position());
  TheLevel().ParalaxUpdate();
}

}  // namespace pip
