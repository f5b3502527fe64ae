#pragma once

#include "engine/text_label.h"
#include "framework/ui/popup_controller.h"

namespace pip {

// Asks for a rating: now, later or never. Its static side keeps the stored counters that say when to ask.
class PopUp_RateApp : public PopUp_Controller {
 public:
  actionPopUpEvent OnPopUpRateApply;

  Ref<TextLabel> descriptionTxt;
  Ref<TextLabel> rateBtnTxt;
  Ref<TextLabel> remindBtnTxt;
  Ref<TextLabel> declideBtnTxt;
  Ref<ButtonsMain> rateBtn;
  Ref<ButtonsMain> remindBtn;
  Ref<ButtonsMain> declideBtn;

  // Reads the stored counters, once.
  static void RateInit();
  // Counts an arrival in the menu, and says whether the prompt is due.
  static bool IsRateNow();
  // Counts the launch at once; it reaches the preferences file with the next save.
  static void CountLaunch();

  static bool IsRateNotShow();
  static void SetIsRateNotShow(bool value);
  static int CurEventsUntilPrompt();
  static void SetCurEventsUntilPrompt(int value);
  static int CurUsesUntilPrompt();
  // Does nothing once the answer was never.
  static void SetCurUsesUntilPrompt(int value);
  static int NeedEventsUntilPrompt();

 private:
  void OnStart() override;
  void OnStep() override;
  void OnShowStart() override;

  void OnRate(ButtonsMain& button);
  void OnRemind(ButtonsMain& button);
  void OnDeclide(ButtonsMain& button);
  void OnButtonCloseClick(ButtonsMain& button) override;
  bool TakeChoice();
  static void RestartCounting();

  static constexpr int needUsesUntilPrompt = 0;
  static inline bool isRateInit = false;
  static inline bool isRateNotShow = false;
  static inline int curEventsUntilPrompt = 0;
  static inline int curUsesUntilPrompt = 0;
  static inline int needEventsUntilPrompt = 0;

  bool isButtonClick = false;
};

}  // namespace pip
