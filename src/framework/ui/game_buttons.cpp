#include "framework/ui/game_buttons.h"

#include "engine/tween.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr float kMargin = 10;
constexpr float kSlideSpeed = 200;

}  // namespace

void GameButtons::OnCreate() {
  // The level may hide it before its start, and that slide has to set out from the corner.
  SetPosition();
}

void GameButtons::OnStart() {
  ButtonsMain::OnStart();
  SetPosition();
}

void GameButtons::SetPosition() {
  if (buttonType == POPUP_BUTTONS_TYPE::none) return;
  const Vec2 corner = (ConfigMain::CameraSize() - selfSprite->Bounds().Size()) / 2;
  const float x = corner.x - kMargin - ConfigMain::SafeAres().x;
  Object().SetLocalPosition({buttonType == POPUP_BUTTONS_TYPE::back ? -x : x,
                             isShow ? corner.y - kMargin : AboveView(), depth::kCornerButtonsFromCamera});
}

void GameButtons::BuildHidden() {
  isShow = false;
  isDisable = true;
}

void GameButtons::Show() {
  if (isShow) return;
  isShow = true;
  isDisable = false;
  StopAnimations();
  SetPosition();  // in the corner, which the slide comes down to
  tween::MoveFrom(Object(), {.y = AboveView()}, {.speed = kSlideSpeed, .ease = Ease::OutBack, .local = true});
}

void GameButtons::Hide() {
  if (!isShow) return;
  isShow = false;
  isDisable = true;
  StopAnimations();
  tween::MoveTo(Object(), {.y = AboveView()}, {.speed = kSlideSpeed, .ease = Ease::InBack, .local = true});
}

float GameButtons::AboveView() const { return (ConfigMain::CameraSize().y + selfSprite->Size().y) / 2; }

}  // namespace pip
