#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "framework/boot/game_list.h"
#include "journey/menu/main_menu_buttons.h"

namespace pip {

class Bat_Animation;

// The main menu: Pip greets the child, who chooses a world. Every link out of the game lies behind the
// parental gate.
class MainMenu_General : public Component {
 public:
  using MENU_BUTTONS_TYPE = MainMenu_Buttons::MENU_BUTTONS_TYPE;

  std::vector<Ref<MainMenu_Buttons>> list_Buttons;  // the worlds pop in in this order
  Ref<Bat_Animation> script_Bat_Animation;
  Template rateTemplate;        // of a PopUp_RateApp
  Template parentLockTemplate;  // of a PopUp_ParentLock

  // The first of that type, or none.
  MainMenu_Buttons* GetButtonByType(MENU_BUTTONS_TYPE type) const;

 private:
  using ClickHandler = void (MainMenu_General::*)(ButtonsMain&);

  void OnCreate() override;
  void OnStart() override;
  void PrepareButton(MainMenu_Buttons& button);
  static ClickHandler HandlerOf(MENU_BUTTONS_TYPE type);
  static void PlayBgMusic();

  // --- Arriving
  void OnBatMoveComplete();
  void PopInWorlds();
  void OnButtonLevelShow(Ref<MainMenu_Buttons> button);
  void Greet();

  // --- Leaving for a world
  void OnButtonLevelClick(ButtonsMain& button);
  void SetButtonsActive(bool flag);
  void MouseMoveToButton(const ButtonsMain& button, float delay);
  void OnLoadLevel();

  // --- The side buttons
  void OnButtonLangClick(ButtonsMain& button);
  void OnButtonRateClick(ButtonsMain&) { Rate(0); }
  void OnButtonFbClick(ButtonsMain&) { ShowPopUpParentLock(Call(&MainMenu_General::OnFB)); }
  void OnButtonBkClick(ButtonsMain&) { ShowPopUpParentLock(Call(&MainMenu_General::OnBK)); }
  void OnButtonEmailClick(ButtonsMain&) { ShowPopUpParentLock(Call(&MainMenu_General::OnEmail)); }
  void OnButtonAppClick(ButtonsMain&) { ShowPopUpParentLock(Call(&MainMenu_General::OnApp)); }
  void Rate(float showDelay);
  void OnRateParentCheck(PopUp_Controller&) { ShowPopUpParentLock(Call(&MainMenu_General::OnRate)); }
  void ShowPopUpParentLock(const PopUp_Controller::actionPopUpEvent& apply);

  // --- Past the gate
  void OnRate(PopUp_Controller& gate);
  void OnFB(PopUp_Controller& gate);
  void OnBK(PopUp_Controller& gate);
  void OnEmail(PopUp_Controller&) { SendEmail(); }
  void OnApp(PopUp_Controller& gate);
  static void SendEmail();
  static std::string MyEscapeURL(std::string_view text);

  static inline bool isFirstStart = true;  // Pip introduces himself once in a run

  GAME_LIST selectedLevelToLoad = GAME_LIST::Afrika;
  bool isLevelChosen = false;
};

}  // namespace pip
