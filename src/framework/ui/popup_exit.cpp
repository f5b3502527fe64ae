/*
 * Writes the question's texts when created, and closes on the first press of either button; yes
 * also raises OnPopUpExitYes, after the slide-out.
 */
#include "framework/ui/popup_exit.h"

#include <utility>

#include "framework/i18n/localization.h"

namespace pip {

void PopUp_Exit::OnCreate() {
  descriptionTxt->text = Localization::getLocalizedString("PopUpExit_Caption");
  yesBtnTxt->text = Localization::getLocalizedString("PopUpExit_Yes");
  noBtnTxt->text = Localization::getLocalizedString("PopUpExit_No");
}

void PopUp_Exit::OnStart() {
  yesBtn->OnButtonClick = Call(&PopUp_Exit::OnYes);
  noBtn->OnButtonClick = Call(&PopUp_Exit::OnNo);
  PopUp_Controller::OnStart();
}

void PopUp_Exit::OnYes(ButtonsMain&) {
  // The exchange sets the flag and returns its old value, so any later press, on either button,
  // does nothing.
  if (!std::exchange(isButtonClick, true)) HideAndRaise(OnPopUpExitYes);
}

void PopUp_Exit::OnNo(ButtonsMain&) {
  if (!std::exchange(isButtonClick, true)) Hide();
}

}  // namespace pip
