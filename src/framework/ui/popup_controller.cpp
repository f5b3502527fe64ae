/*
 * Takes a pop-up from Show to the end of its slide-out and holds the game clock still while it is
 * on screen. Show places it out of view and waits; ShowStart stops the clock and slides it in;
 * Hide slides it out, and OnHideComplete starts the clock again and raises OnPopUpHide. The shared
 * isPopUpOpen keeps a second pop-up from opening, and isOpen marks the one that holds it.
 */
#include "framework/ui/popup_controller.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/i18n/localization.h"
#include "framework/stage/depth.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kSlideOutExtra = 30;  // takes along what sticks out above the background

}  // namespace

// The subclasses wire their buttons first and call this last, because it may show the pop-up
// within the call.
void PopUp_Controller::OnStart() {
  SpriteTexturesController::ChangeTexturesAllChild(Object());
  if (popupHideAction == POPUP_HIDE_ACTION::SetInactive) {
    Object().SetActive(false);
  } else {
    Show();
  }
}

void PopUp_Controller::OnStep() {
  if (IsBackKeyPressed()) Hide();
}

// One that goes with its scene while it is open must not leave the next scene locked.
void PopUp_Controller::OnDestroy() {
  // One that was refused does not hold the clock, and must not start it under the pop-up that
  // does.
  if (isOpen) LetGameGoOn();
}

void PopUp_Controller::Show() {
  if (isPopUpOpen) {
    // A repeated Show on the pop-up that is itself open falls through to the return, and it stays.
    if (!isOpen && popupHideAction == POPUP_HIDE_ACTION::Destroy) Object().Destroy();
    return;
  }
  OnPopUpHide = nullptr;
  isPopUpOpen = isOpen = true;
  isPopUpHide = hasBegunToSlide = false;
  Object().SetPosition(Camera::Main().Position().xy() + Vec2{0, 2 * OffViewDistance()});
  Object().SetActive(true);
  if (buttonClose) buttonClose->OnButtonClick = Call(&PopUp_Controller::OnButtonCloseClick);
  // The delay counts game time, so the clock is stopped in ShowStart and not here; a delay above
  // zero would otherwise not run out.
  Invoke(&PopUp_Controller::ShowStart, showDelay);
}

void PopUp_Controller::ShowStart() {
  Object().SetActive(true);
  clocks::SetTimeScale(0);
  PlaySound(SOUND_TYPE::PopUp_Show);
  Object().SetPosition(Camera::Main().Position() + Vec3{0, 0, depth::kPopUpsFromCamera});
  if (script_PopUp_FadeController) script_PopUp_FadeController->FadeIn(Object().Position().z + depth::kStep);
  // The object already stands at its resting place, so the tween brings it there from above. It
  // must ignore the time scale, which is now 0.
  tween::MoveFrom(Object(), {.y = OffViewDistance()},
                  {.time = kSlideTime,
                   .ease = Ease::OutBack,
                   .ignoreTimeScale = true,
                   .onStart = Call(&PopUp_Controller::BeginToSlide),
                   .onUpdate = Call(&PopUp_Controller::OnShowUpdate),
                   .onComplete = Call(&PopUp_Controller::OnShowComplete)});
}

// Until the slide-in has begun, a subclass has not set itself up for this showing, so there is nothing to
// slide out: the pop-up ends in the call.
void PopUp_Controller::Hide() {
  if (isPopUpHide || !isOpen) return;
  isPopUpHide = true;
  if (!hasBegunToSlide) {
    CancelInvoke(&PopUp_Controller::ShowStart);
    tween::Stop(Object());
    OnHideComplete();
    return;
  }
  if (script_PopUp_FadeController) script_PopUp_FadeController->FadeOut();
  tween::MoveTo(Object(), {.y = -OffViewDistance() - kSlideOutExtra},
                {.time = kSlideTime,
                 .ease = Ease::InBack,
                 .ignoreTimeScale = true,
                 .onComplete = Call(&PopUp_Controller::OnHideComplete)});
}

void PopUp_Controller::BeginToSlide() {
  hasBegunToSlide = true;
  OnShowStart();
}

void PopUp_Controller::HideAndRaise(const actionPopUpEvent& event) {
  // The event is set before Hide, which may raise it within the call when the slide-in has not
  // begun.
  OnPopUpHide = event;
  Hide();
}

void PopUp_Controller::OnHideComplete() {
  // The lock and the clock are released before the handler runs, so that the handler can show this
  // pop-up again or open another.
  LetGameGoOn();
  OnPopUpHide(*this);
  if (isOpen) return;  // the handler has shown it again
  if (popupHideAction == POPUP_HIDE_ACTION::Destroy) {
    Object().Destroy();
    return;
  }
  Object().SetActive(false);
  if (script_PopUp_FadeController) script_PopUp_FadeController->DeleteFadePlane();
}

void PopUp_Controller::OnButtonCloseClick(ButtonsMain&) {
  PlaySound(SOUND_TYPE::PopUp_Button_Close);
  HideAndRaise(nullptr);
}

void PopUp_Controller::LetGameGoOn() {
  isPopUpOpen = isOpen = false;
  clocks::SetTimeScale(1);
}

float PopUp_Controller::OffViewDistance() const {
  // Half of both heights together just clears the view: a view of 600 and a background of 400 give
  // 500.
  return (ConfigMain::CameraSize().y + selfBgSprite->Size().y) / 2;
}

bool PopUp_Controller::IsBackKeyPressed() {
  return input::KeyPressed(Key::Escape) || input::KeyPressed(Key::Menu);
}

std::string PopUp_Controller::FlowingText(const std::string& key) {
  constexpr std::string_view kBreak = "\\n";
  std::string text = Localization::getLocalizedString(key);
  // The break is two characters, a backslash and an n. The first is erased and the second, now at
  // the same index, becomes a blank, so a text of 8 characters with one break ends with 7.
  for (auto at = text.find(kBreak); at != text.npos; at = text.find(kBreak, at)) {
    text.erase(at, 1);
    text[at] = ' ';
  }
  return text;
}

}  // namespace pip
