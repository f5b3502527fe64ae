#pragma once

#include <string>

#include "engine/text_label.h"
#include "framework/ui/popup_controller.h"

namespace pip {

// A message with one button.
class PopUp_Notification : public PopUp_Controller {
 public:
  Ref<TextLabel> descriptionTxt;
  // Its object's Sprite shows "PopUpRate_ButtonRate", or "PopUpRate_ButtonDeclide" for an error.
  Ref<ButtonsMain> okBtn;

  // The caller sets these before it slides in.
  std::string notificationStr;
  bool isError = false;

 private:
  void OnStart() override;
  void OnShowStart() override;
};

}  // namespace pip
