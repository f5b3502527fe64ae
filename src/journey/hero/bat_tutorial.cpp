/*
 * Runs the hand as a chain of tweens in which each one's completion starts the next: fade in,
 * slide out, slide back, slide out again. The chain has no end of its own; Hide breaks it by
 * stopping the tweens.
 */
#include "journey/hero/bat_tutorial.h"

#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kPauseBeforeOut = 1;
constexpr float kPauseBeforeBack = 2;

// In the bat's own units.
constexpr Vec3 kSlide{1050, 0, 0};
// The slide of 1050 takes 0.75 s at this speed.
constexpr float kSpeedOut = 1400;
constexpr float kSpeedBack = 2250;

}  // namespace

void Bat_Tutorial::OnCreate() {
  startPos = Object().LocalPosition();
  Object().SetActive(false);
}

void Bat_Tutorial::Show() {
  // Show may come in the middle of a slide; stopping first keeps two chains from running on one
  // object.
  tween::Stop(Object());
  Object().SetLocalPosition(startPos);
  endPos = startPos + kSlide;
  OnColorUpdate(0);
  Object().SetActive(true);
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&Bat_Tutorial::OnColorUpdate),
               {.time = kFadeInTime, .onComplete = Call(&Bat_Tutorial::OnShowComplete)});
}

void Bat_Tutorial::Hide() {
  tween::Stop(Object());
  Object().SetActive(false);
}

void Bat_Tutorial::OnShowComplete() {
  isPlayVoice = true;
  Move();
}

void Bat_Tutorial::Move() {
  if (isPlayVoice && !IsVoicePlaying()) PlayVoice(VOICE_TYPE::TUTORIAL_HAND);
  // Flips even if another voice kept this slide silent, so a missed turn isn't made up on the
  // next.
  isPlayVoice = !isPlayVoice;
  tween::MoveTo(Object(), tween::XY(endPos),
                {.speed = kSpeedOut,
                 .delay = kPauseBeforeOut,
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = Call(&Bat_Tutorial::OnMoveComplete)});
}

void Bat_Tutorial::SetStartPos() {
  tween::MoveTo(Object(), tween::XY(startPos),
                {.speed = kSpeedBack,
                 .delay = kPauseBeforeBack,
                 .ease = Ease::InOutSine,
                 .local = true,
                 .onComplete = Call(&Bat_Tutorial::Move)});
}

}  // namespace pip
