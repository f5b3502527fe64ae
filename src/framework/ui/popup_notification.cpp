/*
 * Closes through the base's close handler, and reads the caller's message and error flag as the
 * slide-in begins.
 */
#include "framework/ui/popup_notification.h"

namespace pip {

void PopUp_Notification::OnStart() {
  okBtn->OnButtonClick = Call(&PopUp_Notification::OnButtonCloseClick);
  PopUp_Controller::OnStart();
}

void PopUp_Notification::OnShowStart() {
  okBtn->Object().Get<Sprite>()->SetImage(isError ? "PopUpRate_ButtonDeclide" : "PopUpRate_ButtonRate");
  descriptionTxt->text = notificationStr;
}

}  // namespace pip
