#pragma once

#include <string>
#include <vector>

#include "engine/text_label.h"
#include "framework/ui/popup_controller.h"

namespace pip {

// The parental gate before every link out of the game. It shows a sum, and applies the moment the right
// answer has been typed.
class PopUp_ParentLock : public PopUp_Controller {
 public:
  // The pictures of a digit button that takes presses, and of one that does not.
  static constexpr const char* kKeyImage = "key";
  static constexpr const char* kKeyDisabledImage = "key_disabled";

  actionPopUpEvent OnPopUpParentLockApply;

  Ref<TextLabel> captionTxt;
  Ref<TextLabel> sampleTxt;
  Ref<TextLabel> decisionTxt;
  std::vector<Ref<ButtonsMain>> numBtnArr;  // zero first; each one's object is named by its digit, and has
                                            // a Sprite
  Ref<ButtonsMain> applyBtn;  // its object's Sprite shows "Button_ApplyEnable" or "Button_ApplyDisable"
  Ref<ButtonsMain> escBtn;    // clears the answer

 private:
  void OnStart() override;
  void OnShowStart() override;

  void OnNumBtnClick(ButtonsMain& button);
  void OnApplyBtnClick(ButtonsMain& button);
  void OnEscBtnClick(ButtonsMain& button);
  bool IsAnswerRight() const;
  void ClearAnswer();
  void ApplyBtnDisable(bool flag);
  void NumBtnDisable(bool flag);
  void ZerroTtnDisable(bool flag) { DigitDisable(*numBtnArr.front(), flag); }
  static void DigitDisable(ButtonsMain& digit, bool flag);

  std::string decisionStr;
  bool isApplyButtonClick = false;
  Ref<Sprite> applyBtnSprite;
  int num1 = 0;
  int num2 = 0;
};

}  // namespace pip
