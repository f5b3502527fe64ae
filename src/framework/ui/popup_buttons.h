#pragma once

#include "framework/ui/buttons_main.h"

namespace pip {

// A top corner button of a full-screen panel: back on the left, info on the right. It has a Sprite on its own
// object, and expects the camera at the world's origin.
class PopUp_Buttons : public ButtonsMain {
 public:
  enum class POPUP_BUTTONS_TYPE { none, back, info };

  POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;

  void SetPosition();

 private:
  void OnStart() override { SetPosition(); }
};

}  // namespace pip
