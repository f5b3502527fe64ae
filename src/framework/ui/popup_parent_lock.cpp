/*
 * Draws a new sum for each showing and tests the typed answer after every digit. A digit button
 * adds its object's name to decisionStr, and the result of IsAnswerRight goes to ApplyBtnDisable,
 * which applies a right answer as it enables the button. OnShowStart resets the answer and the
 * flags, so one object can be shown repeatedly.
 */
#include "framework/ui/popup_parent_lock.h"

#include <charconv>

#include "engine/random.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr int kLargestAddend = 8;
// The largest sum is 8 + 8 = 16, so three digits leave room for any right answer.
constexpr std::size_t kLongestAnswer = 3;

}  // namespace

void PopUp_ParentLock::OnStart() {
  for (const auto& digit : numBtnArr) digit->OnButtonClick = Call(&PopUp_ParentLock::OnNumBtnClick);
  applyBtn->OnButtonClick = Call(&PopUp_ParentLock::OnApplyBtnClick);
  escBtn->OnButtonClick = Call(&PopUp_ParentLock::OnEscBtnClick);
  decisionTxt->text.clear();
  PopUp_Controller::OnStart();
}

void PopUp_ParentLock::OnShowStart() {
  num1 = RandomInt(1, kLargestAddend + 1);
  num2 = RandomInt(1, kLargestAddend + 1);
  captionTxt->text = FlowingText("PopUpParentLock_Caption");
  sampleTxt->text = std::to_string(num1) + "+" + std::to_string(num2) + "=";
  // Fetched before ClearAnswer, which may change this sprite's picture through ApplyBtnDisable.
  applyBtnSprite = applyBtn->Object().Get<Sprite>();
  ClearAnswer();
  isApplyButtonClick = false;
  OnPopUpHide = nullptr;
}

void PopUp_ParentLock::OnNumBtnClick(ButtonsMain& button) {
  PlaySound(SOUND_TYPE::Button_Button_Tap);
  decisionStr += button.Object().name;
  decisionTxt->text = decisionStr;

  ApplyBtnDisable(!IsAnswerRight());
  // Zero can follow any digit. This comes before the length check, which must be able to disable
  // zero along with the others.
  ZerroTtnDisable(false);
  if (decisionStr.size() >= kLongestAnswer) NumBtnDisable(true);
}

// Whatever the state of the buttons, only the sum opens the gate.
void PopUp_ParentLock::OnApplyBtnClick(ButtonsMain&) {
  if (isApplyButtonClick || !IsAnswerRight()) return;
  PlaySound(SOUND_TYPE::Button_Button_Tap);
  isApplyButtonClick = true;
  HideAndRaise(OnPopUpParentLockApply);
}

void PopUp_ParentLock::OnEscBtnClick(ButtonsMain&) {
  PlaySound(SOUND_TYPE::Button_Button_Tap);
  ClearAnswer();
  // ClearAnswer has just enabled all the digits, so zero is disabled after it; the other order
  // would undo this.
  ZerroTtnDisable(true);
}

bool PopUp_ParentLock::IsAnswerRight() const {
  if (!HasBegunToSlide()) return false;  // no sum has been drawn for this showing
  int answer = 0;
  const char* end = decisionStr.data() + decisionStr.size();
  const auto [parsed, error] = std::from_chars(decisionStr.data(), end, answer);
  // An empty answer fails to parse and counts as wrong. Leading zeros do not matter: for 7 + 8,
  // both 15 and 015 are right.
  return error == std::errc() && parsed == end && answer == num1 + num2;
}

void PopUp_ParentLock::ClearAnswer() {
  decisionStr.clear();
  decisionTxt->text.clear();
  ApplyBtnDisable(true);
  NumBtnDisable(false);
}

void PopUp_ParentLock::ApplyBtnDisable(bool flag) {
  if (applyBtn->isDisable == flag) return;
  applyBtn->isDisable = flag;
  if (applyBtnSprite) applyBtnSprite->SetImage(flag ? "Button_ApplyDisable" : "Button_ApplyEnable");
  // Enabling the button is the press itself: for 3 + 4, typing 7 closes the gate in the same call.
  // The early return above keeps this to a real change of state.
  if (!flag) OnApplyBtnClick(*applyBtn);
}

void PopUp_ParentLock::NumBtnDisable(bool flag) {
  for (const auto& digit : numBtnArr) DigitDisable(*digit, flag);
}

// A digit that takes no press looks it.
void PopUp_ParentLock::DigitDisable(ButtonsMain& digit, bool flag) {
  digit.isDisable = flag;
  digit.Object().Get<Sprite>()->SetImage(flag ? kKeyDisabledImage : kKeyImage);
}

}  // namespace pip
