/*
 * Walks the lemur up and down the shore, then takes her aboard and sails the ship away. The pacing
 * is a ring of callbacks in which timed pauses and walks start one another, and it runs until
 * MoveToShip breaks it. From there the order is fixed: walk, leap, landing, and a callback that
 * lets the owner call JumpToSea; the ship then rises, sails out of view and destroys itself.
 */
#include "worlds/sea/lemur/lemur_move.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kShortestPause = 2;
constexpr float kLongestPause = 5;
constexpr float kNearer = 2;
// Parts of the leap's clip, in fifteenths: the crouch before she flies, and the flight.
constexpr float kTakeOff = 3.0f / 15;
constexpr float kFlight = 9.0f / 15;
constexpr float kCameraRise = 200;
constexpr float kCameraRiseTime = 2;
constexpr float kShipRise = 400;
constexpr float kShipRiseDelay = 0.5f;
constexpr float kShipRiseTime = 2;
constexpr float kSailDelay = 0.5f;
constexpr float kSailSpeed = 300;

}  // namespace

void LemurMove::MoveRight() {
  // A second call would start a second ring of pauses and walks on the same object.
  if (pacing_) return;
  pacing_ = true;
  PauseThenRight();
}

void LemurMove::PauseThenRight() {
  Animation().MoveStop();
  Invoke(&LemurMove::OnMoveRightStart, RandomReal(kShortestPause, kLongestPause));
}

void LemurMove::OnMoveRightStart() {
  Animation().MoveStart();
  WalkTo(kRightEnd, Call(&LemurMove::MoveLeft));
}

void LemurMove::MoveLeft() {
  Animation().MoveStop();
  Invoke(&LemurMove::OnMoveLeftStart, RandomReal(kShortestPause, kLongestPause));
}

void LemurMove::OnMoveLeftStart() {
  Animation().MoveStart();
  WalkTo(kLeftEnd, Call(&LemurMove::PauseThenRight));
}

void LemurMove::WalkTo(float x, Callback<> onComplete) {
  // From -460 to 150 is 610 units, or 6.1 seconds at a speed of 100. Less than one whole unit
  // gives a time of 0.
  const float distance = std::floor(std::abs(x - Object().LocalPosition().x));
  tween::MoveTo(
      Object(), {.x = x},
      {.time = distance / speed, .ease = Ease::Linear, .local = true, .onComplete = std::move(onComplete)});
}

void LemurMove::MoveToShip() {
  PlaySound(SOUND_TYPE::ANIMAL_HAPPY_LEMUR);
  Animation().Happy();
  // She may be caught walking or pausing, so the tween and both timers are stopped; one left over
  // would turn her back to pacing on her way to the ship.
  tween::Stop(Object());
  CancelInvoke(&LemurMove::OnMoveLeftStart);
  CancelInvoke(&LemurMove::OnMoveRightStart);
  pacing_ = false;
  Animation().MoveStart();
  WalkTo(kBeforeTheShip, Call(&LemurMove::OnWalkEnd));
}

void LemurMove::OnWalkEnd() { OnJumpStart(); }

void LemurMove::OnJumpStart() {
  Animation().MoveStop();
  // Brings her in front before the leap; the tween below leaves the depth alone.
  Object().SetZ(Object().Position().z - kNearer);
  const float length = Animation().Jump();
  // For a clip of 1.5 seconds she waits 0.3, flies for 0.9 and lands at 1.2, which leaves the last
  // 0.3 of the clip for the deck.
  tween::MoveTo(Object(), {.x = kOnTheDeck.x, .y = kOnTheDeck.y},
                {.time = length * kFlight,
                 .delay = length * kTakeOff,
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = Call(&LemurMove::OnJumpComplete)});
  PlaySound(SOUND_TYPE::STAR_BELL);
}

void LemurMove::OnJumpComplete() {
  // Must come before the callback, which sets the ship moving: as its child she is carried along.
  Object().SetParent(*shipGO);
  OnLemurJumpComplete();
}

void LemurShip::JumpToSea() {
  tween::MoveBy(Camera::Main().Object(), {.y = kCameraRise}, {.time = kCameraRiseTime, .ease = Ease::Linear});
  // The camera climbs 200 and the ship 400, so on the screen the ship gains 200. The camera is
  // done after 2 seconds and the ship after 2.5, so MoveAway finds the camera at rest.
  tween::MoveBy(Object(), {.y = kShipRise},
                {.time = kShipRiseTime,
                 .delay = kShipRiseDelay,
                 .ease = Ease::OutBack,
                 .onComplete = Call(&LemurShip::MoveAway)});
}

void LemurShip::MoveAway() {
  Sea_Animals_LemurAnimation& lemur = *script_Sea_Animals_LemurAnimation;
  lemur.Happy();
  lemur.HandShake();
  PlaySound(SOUND_TYPE::ITEM_SPLASH);
  PlayVoice(VOICE_TYPE::SEA_LEMUR_BYE);
  const Camera& camera = Camera::Main();
  script_objectSizeGetter->GetObjectSize();
  // With the camera at 0, a view 1000 wide and a ship 300 wide, the goal is -500 - 150 = -650,
  // just past the left edge.
  const float x = camera.Position().x - camera.View().Size().x / 2 - script_objectSizeGetter->Size().x / 2;
  tween::MoveTo(Object(), {.x = x},
                {.speed = kSailSpeed,
                 .delay = kSailDelay,
                 .ease = Ease::Linear,
                 .onComplete = Call(&LemurShip::OnMoveAwayComplete)});
}

void LemurShip::OnMoveAwayComplete() {
  // The listener is told while the ship still exists; the object is destroyed only afterwards.
  OnShipMoveAwayComplete();
  Object().Destroy();
}

}  // namespace pip
