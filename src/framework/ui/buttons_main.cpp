/*
 * Grows a button while it is pressed, shrinks it when it is let go, and reports a click when an
 * accepted press ends on it. The optional squash is two endless chains of swings, width and
 * height, each swing starting the next. A press pauses them and a finished release resumes them
 * from curScaleX and curScaleY.
 */
#include "framework/ui/buttons_main.h"

#include <utility>

#include "engine/tween.h"
#include "framework/effects/squash.h"

namespace pip {

namespace {

constexpr float kQuickRelease = 0.05f;

}  // namespace

void ButtonsMain::OnStart() {
  if (!IsAnimation) return;
  ScaleXDown();
  ScaleYUp();
}

void ButtonsMain::touchDown() {
  if (isDisable) return;
  isTouchDown = true;
  ScaleIn();
}

void ButtonsMain::touchUp() {
  ScaleOut();
  // A press refused by isDisable never set the flag, so it does not click.
  if (std::exchange(isTouchDown, false)) OnButtonClick(*this);
}

void ButtonsMain::touchUpOutside() {
  ScaleOut();
  isTouchDown = false;
}

void ButtonsMain::ScaleIn() {
  isScaleIn = true;
  tween::Pause(Object());
  // Time follows the distance left: 0.15 seconds from 1, but 0.075 from 1.075.
  const float seconds = timeScale * (scaleTo - Object().LocalScale().x) / (scaleTo - 1);
  tween::ScaleTo(Object(), {.x = scaleTo, .y = scaleTo},
                 {.time = seconds, .ease = Ease::OutQuint, .ignoreTimeScale = true});
}

void ButtonsMain::ScaleOut() {
  if (!std::exchange(isScaleIn, false)) return;
  const float seconds = timeScale * (Object().WorldScale().x - 1) / (scaleTo - 1);
  // A width still below 1, such as 0.95, gives negative seconds, so a fixed short time is used.
  tween::ScaleTo(Object(), {.x = curScaleX, .y = curScaleY},
                 {.time = seconds < 0 ? kQuickRelease : seconds,
                  .ease = Ease::OutQuint,
                  .ignoreTimeScale = true,
                  .onComplete = Call(&ButtonsMain::OnScaleOutComplete)});
}

void ButtonsMain::OnScaleOutComplete() { tween::Resume(Object()); }

void ButtonsMain::StopAnimations() {
  tween::Stop(Object());
  // Keeps a later touch end from starting a release.
  isScaleIn = false;
  UpdateScaleX(1);
  UpdateScaleY(1);
}

void ButtonsMain::Swing(bool up, void (ButtonsMain::*update)(float), void (ButtonsMain::*next)()) {
  SquashSwing(Object(), up, scaleDown, scaleUp, Call(update),
              {.time = time, .ignoreTimeScale = IsIngnoreTimeScale, .onComplete = Call(next)});
}

void ButtonsMain::UpdateScaleX(float value) {
  Vec3 scale = Object().LocalScale();
  scale.x = curScaleX = value;
  Object().SetLocalScale(scale);
}

void ButtonsMain::UpdateScaleY(float value) {
  Vec3 scale = Object().LocalScale();
  scale.y = curScaleY = value;
  Object().SetLocalScale(scale);
}

}  // namespace pip
