#pragma once

#include "engine/sprite.h"
#include "framework/ui/buttons_main.h"
#include "framework/ui/popup_controller.h"

namespace pip {

// A button of the main menu. It sees no touches while a pop-up is open.
class MainMenu_Buttons : public ButtonsMain {
 public:
  // A world button's number is that of its world in GAME_LIST.
  enum class MENU_BUTTONS_TYPE { Level, Level2, Level3, Level4, Rate = 100, Lang, Fb, Bk, Email, App };

  Ref<Sprite> selfSprite;
  MENU_BUTTONS_TYPE buttonType = MENU_BUTTONS_TYPE::Level;

  bool IsWorld() const { return buttonType < MENU_BUTTONS_TYPE::Rate || buttonType > MENU_BUTTONS_TYPE::App; }

 private:
  void OnStep() override {
    if (!PopUp_Controller::isPopUpOpen) ButtonsMain::OnStep();
  }
};

}  // namespace pip
