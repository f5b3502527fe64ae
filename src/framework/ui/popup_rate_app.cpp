/*
 * Decides from stored counters when to ask for a rating, and runs the pop-up that asks. The
 * counters live in static members, which RateInit loads once, and the setters write both the
 * member and the store. IsRateNow counts an event and tells whether enough have passed. The
 * answers feed back into this: later and closing restart the count, never ends it, and a yes
 * leaves the counters alone and raises OnPopUpRateApply.
 */
#include "framework/ui/popup_rate_app.h"

#include <limits>

#include "engine/preferences.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

constexpr const char* kNotShowKey = "RateNotShow";
constexpr const char* kEventsKey = "EventsUntilPrompt";
constexpr const char* kUsesKey = "UsesUntilPrompt";
constexpr const char* kNeedEventsKey = "NeedEventsUntilPrompt";

constexpr int kEventsUntilFirstPrompt = 2;
constexpr int kEventsUntilLaterPrompts = 6;

// A stored counter may be anything, so it stops at the top.
int OneMore(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

}  // namespace

// --- The counters

void PopUp_RateApp::RateInit() {
  if (isRateInit) return;
  isRateNotShow = ConfigMain::GetInt(kNotShowKey, 0) != 0;
  curEventsUntilPrompt = ConfigMain::GetInt(kEventsKey, 0);
  curUsesUntilPrompt = ConfigMain::GetInt(kUsesKey, 1);
  needEventsUntilPrompt = ConfigMain::GetInt(kNeedEventsKey, kEventsUntilFirstPrompt);
  isRateInit = true;
}

bool PopUp_RateApp::IsRateNow() {
  // This also loads the counters, so the count below goes on from the stored value and not from 0.
  if (IsRateNotShow()) return false;
  SetCurEventsUntilPrompt(OneMore(curEventsUntilPrompt));
  // On an empty store the first call counts 1 of 2 and returns false; the second returns true and
  // raises the need to 6. If the player then picks later, the count restarts at 0 and the sixth
  // call from there is due.
  if (curEventsUntilPrompt < needEventsUntilPrompt || curUsesUntilPrompt < needUsesUntilPrompt) return false;
  // The raised need no longer equals the first one, so it is stored once and then stays.
  if (needEventsUntilPrompt == kEventsUntilFirstPrompt) {
    needEventsUntilPrompt = kEventsUntilLaterPrompts;
    ConfigMain::SetInt(kNeedEventsKey, needEventsUntilPrompt);
  }
  return true;
}

void PopUp_RateApp::CountLaunch() {
  if (IsRateNotShow()) return;
  curUsesUntilPrompt = OneMore(curUsesUntilPrompt);
  preferences::SetInt(kUsesKey, curUsesUntilPrompt);
}

void PopUp_RateApp::RestartCounting() {
  SetCurEventsUntilPrompt(0);
  SetCurUsesUntilPrompt(0);
}

bool PopUp_RateApp::IsRateNotShow() {
  RateInit();
  return isRateNotShow;
}

void PopUp_RateApp::SetIsRateNotShow(bool value) {
  isRateNotShow = value;
  ConfigMain::SetInt(kNotShowKey, value ? 1 : 0);
}

int PopUp_RateApp::CurEventsUntilPrompt() {
  RateInit();
  return curEventsUntilPrompt;
}

void PopUp_RateApp::SetCurEventsUntilPrompt(int value) {
  curEventsUntilPrompt = value;
  ConfigMain::SetInt(kEventsKey, value);
}

int PopUp_RateApp::CurUsesUntilPrompt() {
  RateInit();
  return curUsesUntilPrompt;
}

void PopUp_RateApp::SetCurUsesUntilPrompt(int value) {
  // Besides the refusal, the check loads the counters first; a later load would otherwise
  // overwrite what is set here.
  if (IsRateNotShow()) return;
  curUsesUntilPrompt = value;
  ConfigMain::SetInt(kUsesKey, value);
}

int PopUp_RateApp::NeedEventsUntilPrompt() {
  RateInit();
  return needEventsUntilPrompt;
}

// --- The pop-up

void PopUp_RateApp::OnStart() {
  for (const auto& choice : {rateBtn, remindBtn, declideBtn}) choice->Object().SetActive(true);
  rateBtn->OnButtonClick = Call(&PopUp_RateApp::OnRate);
  remindBtn->OnButtonClick = Call(&PopUp_RateApp::OnRemind);
  declideBtn->OnButtonClick = Call(&PopUp_RateApp::OnDeclide);
  PopUp_Controller::OnStart();
}

void PopUp_RateApp::OnStep() {
  // The base would just hide. Going through the close button's handler makes the keys restart the
  // count as well.
  if (IsBackKeyPressed()) OnButtonCloseClick(*buttonClose);
}

void PopUp_RateApp::OnShowStart() {
  isButtonClick = false;
  descriptionTxt->text = FlowingText("PopUpRate_Description");
  rateBtnTxt->text = FlowingText("PopUpRate_ButtonRate");
  remindBtnTxt->text = FlowingText("PopUpRate_ButtonRemind");
  declideBtnTxt->text = FlowingText("PopUpRate_ButtonDeclie");
}

// Only the first choice of a showing counts.
bool PopUp_RateApp::TakeChoice() {
  if (isButtonClick) return false;
  isButtonClick = true;
  PlaySound(SOUND_TYPE::Button_Button_Tap);
  return true;
}

void PopUp_RateApp::OnRate(ButtonsMain&) {
  // The event waits for the slide-out, when game time is running again.
  if (TakeChoice()) HideAndRaise(OnPopUpRateApply);
}

void PopUp_RateApp::OnRemind(ButtonsMain&) {
  if (!TakeChoice()) return;
  RestartCounting();
  Hide();
}

void PopUp_RateApp::OnDeclide(ButtonsMain&) {
  if (!TakeChoice()) return;
  // The answer is stored, so it holds in later runs too, and IsRateNow then returns before it
  // counts anything.
  SetIsRateNotShow(true);
  Hide();
}

void PopUp_RateApp::OnButtonCloseClick(ButtonsMain& button) {
  RestartCounting();
  PopUp_Controller::OnButtonCloseClick(button);
}

}  // namespace pip
