#pragma once

#include "engine/text_label.h"
#include "framework/ui/popup_controller.h"

namespace pip {

// Asks whether to leave the game. It takes one answer in its life.
class PopUp_Exit : public PopUp_Controller {
 public:
  actionPopUpEvent OnPopUpExitYes;

  Ref<TextLabel> descriptionTxt;
  Ref<TextLabel> yesBtnTxt;
  Ref<TextLabel> noBtnTxt;
  Ref<ButtonsMain> yesBtn;
  Ref<ButtonsMain> noBtn;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnYes(ButtonsMain& button);
  void OnNo(ButtonsMain& button);

  bool isButtonClick = false;
};

}  // namespace pip
