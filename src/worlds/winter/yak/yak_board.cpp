/*
 * Carries a board through its rise, its hold and its release. `OnStart` hides it and notes its
 * tilt, so it has to run before `Show`, which measures the rise by that tilt. Glow and turn are
 * both tweens on the board's own object, which lets `CheckTouchUp` end them together.
 */
#include "worlds/winter/yak/yak_board.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kReach = 50;  // how near its marker a board must be let go
constexpr float kGlow = 0.4f;

}  // namespace

void YakBoard::OnStart() {
  angleRotate = Object().Rotation();
  OnColorUpdate(0);
  Object().SetActive(false);
}

void YakBoard::Show(float delay) {
  Object().SetActive(true);
  // A tilted board needs its whole length to come up from out of sight.
  const float below = IsTilted() ? selfSprite->Size().x : selfSprite->Size().y / 2;
  tween::MoveFrom(
      Object(), {.y = Camera::Main().View().Bottom() - below},
      {.time = 1, .delay = delay, .ease = Ease::OutBack, .onComplete = Call(&YakBoard::OnShowComplete)});
}

void YakBoard::OnShowComplete() {
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  OnYakBoardShowComplete(*this);
}

void YakBoard::TouchDown() {
  ShowTutorial();
  if (IsTilted()) tween::RotateTo(Object(), 0, {.time = 0.25f, .ease = Ease::Linear});
}

void YakBoard::ShowTutorial() {
  tween::Value(Object(), 0, kGlow, Ease::Linear, Call(&YakBoard::OnColorUpdate),
               {.time = 1, .loop = Loop::PingPong});
}

void YakBoard::OnColorUpdate(float alpha) { spritePos->colour = {1, 1, 1, alpha}; }

bool YakBoard::CheckTouchUp() {
  // This comes before the rotation is set below: a board let go within a quarter of a second is
  // still turning, and the running tween would overwrite the angle.
  tween::Stop(Object());
  OnColorUpdate(0);
  const Vec3 marker = spritePos->Object().Position();
  // Depth is left out of the distance, and exactly 50 still counts as near enough.
  if (Distance(Object().Position().xy(), marker.xy()) <= kReach) {
    Object().SetRotation(0);
    Object().SetPosition(marker);
    return true;
  }
  Object().SetRotation(angleRotate);
  return false;
}

}  // namespace pip
