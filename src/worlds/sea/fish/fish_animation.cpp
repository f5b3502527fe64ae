/*
 * Moves the fish's object and plays its clips. StartShake tips the fish, lets it spring back and
 * books its own next run, and so goes on until StopShake cancels the booking. MoveAway times its
 * splash and its final callback by the length of its clip.
 */
#include "worlds/sea/fish/fish_animation.h"

#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kShakeAngle = 10;
constexpr float kShakeOut = 0.25f;
constexpr float kShakeBack = 0.75f;
constexpr float kShakePause = 3;
constexpr float kSplashBeforeTheEnd = 0.2f;
constexpr float kBounce = 40;
constexpr float kBounceTime = 0.2f;

}  // namespace

void Sea_Animals_FishAnimation::OnStart() {
  AnimalsAnimationGeneral::OnStart();
  startRotation = Object().LocalRotation();
}

void Sea_Animals_FishAnimation::StartShake() {
  if (!IsSoundPlaying(SOUND_TYPE::ITEM_LEAFS)) PlaySound(SOUND_TYPE::ITEM_LEAFS);
  // Both turns aim at angles taken from startRotation, so repeated wiggles don't drift. The tip
  // ends at 0.25 seconds, the spring back at 1, and the next wiggle starts at 3.
  tween::RotateTo(Object(), startRotation + kShakeAngle,
                  {.time = kShakeOut, .ease = Ease::InOutSine, .local = true});
  tween::RotateTo(Object(), startRotation,
                  {.time = kShakeBack, .delay = kShakeOut, .ease = Ease::OutElastic, .local = true});
  Invoke(&Sea_Animals_FishAnimation::StartShakeNow, kShakePause);
}

void Sea_Animals_FishAnimation::StopShake() {
  FadeOutSound(SOUND_TYPE::ITEM_LEAFS, 0);
  CancelInvoke(&Sea_Animals_FishAnimation::StartShakeNow);
  Object().SetLocalRotation(startRotation);
  tween::Stop(Object());
}

void Sea_Animals_FishAnimation::MoveAway() {
  selfAnim->Stop("Swim");
  const float time = Play("MoveAway");
  Invoke(&Sea_Animals_FishAnimation::OnMoveAwayComplete, time);
  PlaySound(SOUND_TYPE::ANIMAL_HAPPY_FISH);
  // For a clip of 2 seconds the splash sounds at 1.8.
  PlaySound(SOUND_TYPE::ITEM_SPLASH, time - kSplashBeforeTheEnd);
}

void Sea_Animals_FishAnimation::BallKick() {
  tween::MoveBy(Object(), {.y = kBounce}, {.time = kBounceTime, .ease = Ease::OutQuad});
  // Begins just as the rise ends and undoes it: 40 up by 0.2 seconds, and back down by 0.4.
  tween::MoveBy(Object(), {.y = -kBounce}, {.time = kBounceTime, .delay = kBounceTime, .ease = Ease::InQuad});
}

}  // namespace pip
