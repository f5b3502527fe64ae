/*
 * Runs the main menu from arrival to departure. At the start each button gets its click handler
 * and the world buttons are shrunk to nothing; once the time of the camera fade is over, they pop
 * in and the bat speaks. A click on a world stores the choice, disables the buttons and starts the
 * talk, whose length then delays the bat's flight, the darkening and the music's fade. The camera
 * fade's callback loads the stored world. The side buttons have handlers of their own, for the
 * language, the rating, the mail and the pages outside the game.
 */
#include "journey/menu/main_menu_general.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/boot/loading_general.h"
#include "framework/boot/loading_scene_controller.h"
#include "framework/config/config_main.h"
#include "framework/config/settings.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/i18n/localization.h"
#include "framework/textures/sprite_textures_controller.h"
#include "framework/ui/popup_parent_lock.h"
#include "framework/ui/popup_rate_app.h"
#include "journey/hero/bat_animation.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr float kPopInTime = 1;
constexpr float kPopInInterval = 0.1f;
constexpr float kPopInSpin = 540;
constexpr float kNoScale = 1e-5f;
constexpr float kFlightTime = 4;
constexpr float kShrinkDelay = 0.25f;
constexpr float kDarkenDelay = 0.5f;  // into the flight

bool HasSideButtons() { return StoreController::_storeType != StoreController::STORE_TYPE::lumitab; }

void ShowFlag(MainMenu_Buttons& button) {
  // A stored language that we do not know reads the English texts.
  const std::string& code = ConfigMain::CurrentLanguage();
  button.selfSprite->SetImage("LanguagesFlag_" + (ConfigMain::IsSupported(code) ? code : "en"));
}

void SetWingSound(bool on) { BatAnimation().isPlayWingEffect = on; }

VOICE_TYPE FlyVoice(GAME_LIST world) {
  switch (world) {
    case GAME_LIST::Sea:
      return VOICE_TYPE::MENU_FLY_SEA;
    case GAME_LIST::Autumn:
      return VOICE_TYPE::MENU_FLY_AUTUMN;
    case GAME_LIST::Winter:
      return VOICE_TYPE::MENU_FLY_WINTER;
    // Any world without a line of its own gets the Africa one.
    default:
      return VOICE_TYPE::MENU_FLY_AFRICA;
  }
}

}  // namespace

void MainMenu_General::OnCreate() { SpriteTexturesController::ChangeAllTexturesInScene(); }

void MainMenu_General::OnStart() {
  // The title card, or the Loading scene's own pictures, are no longer on the screen.
  SpriteTexturesController::removeTexturesOtherThan(
      LoadingSceneController::LevelTexturePaths(GAME_LIST::MainMenu));
  LogInfo("MainMenu size: " + std::to_string(SpriteTexturesController::GetLoadTextureSize()) + " Mb");
  SetWingSound(true);
  CameraFadeController::CameraFadeOut();
  for (const auto& button : list_Buttons) {
    if (button) PrepareButton(*button);
  }
  // Pop-in and greeting wait until the camera has faded, so that neither is missed in the dark.
  Invoke(&MainMenu_General::OnBatMoveComplete, CameraFadeController::timeCameraFade);
  PlayBgMusic();
}

void MainMenu_General::PrepareButton(MainMenu_Buttons& button) {
  button.OnButtonClick = Call(HandlerOf(button.buttonType));
  if (button.buttonType == MENU_BUTTONS_TYPE::Lang) ShowFlag(button);
  if (button.IsWorld()) {
    button.isDisable = true;
    // The zero scale is also a mark: PopInWorlds picks out its buttons by it. Each stays disabled
    // until its own pop-in has ended.
    button.Object().SetLocalScale({});
  } else if (!HasSideButtons()) {
    button.Object().SetActive(false);
  }
}

MainMenu_General::ClickHandler MainMenu_General::HandlerOf(MENU_BUTTONS_TYPE type) {
  switch (type) {
    case MENU_BUTTONS_TYPE::Rate:
      return &MainMenu_General::OnButtonRateClick;
    case MENU_BUTTONS_TYPE::Lang:
      return &MainMenu_General::OnButtonLangClick;
    case MENU_BUTTONS_TYPE::Fb:
      return &MainMenu_General::OnButtonFbClick;
    case MENU_BUTTONS_TYPE::Bk:
      return &MainMenu_General::OnButtonBkClick;
    case MENU_BUTTONS_TYPE::Email:
      return &MainMenu_General::OnButtonEmailClick;
    case MENU_BUTTONS_TYPE::App:
      return &MainMenu_General::OnButtonAppClick;
    // World buttons share one handler, which reads the world from the button's number.
    default:
      return &MainMenu_General::OnButtonLevelClick;
  }
}

void MainMenu_General::PlayBgMusic() { FadeInMusic(MUSIC_TYPE::MAIN_MENU); }

// Gives the first button of that type, or null when the list has none.
MainMenu_Buttons* MainMenu_General::GetButtonByType(MENU_BUTTONS_TYPE type) const {
  for (const auto& button : list_Buttons) {
    if (button && button->buttonType == type) return button.Get();
  }
  return nullptr;
}

// --- Arriving

void MainMenu_General::OnBatMoveComplete() {
  script_Bat_Animation->FlySlow();
  script_Bat_Animation->FaceNormal();
  if (HasSideButtons() && PopUp_RateApp::IsRateNow()) Rate(0);
  PopInWorlds();
  SetWingSound(false);
  // With no audio controller the bat neither speaks nor makes the gestures of speaking.
  if (AudioController::instance) Greet();
  // Cleared only now, because Greet reads it to decide on the introduction.
  isFirstStart = false;
}

void MainMenu_General::PopInWorlds() {
  float delay = 0;
  for (const auto& button : list_Buttons) {
    // Empty slots and buttons that already have a size are passed over, and they add nothing to
    // the delay. The third button to pop in starts at 0.2 s and is done at 1.2 s.
    if (!button || Length(button->Object().LocalScale()) >= kNoScale) continue;
    tween::ScaleTo(button->Object(), {1, 1, 1},
                   {.time = kPopInTime,
                    .delay = delay,
                    .ease = Ease::OutBack,
                    .onComplete = Call(&MainMenu_General::OnButtonLevelShow, button)});
    tween::RotateFrom(button->Object(), kPopInSpin,
                      {.time = kPopInTime, .delay = delay, .ease = Ease::OutQuart});
    delay += kPopInInterval;
  }
}

// A quick child chooses the first world while the last is still popping in.
void MainMenu_General::OnButtonLevelShow(Ref<MainMenu_Buttons> button) { button->isDisable = isLevelChosen; }

void MainMenu_General::Greet() {
  script_Bat_Animation->Speak();
  // The first time four phrases follow one another; afterwards only the invitation to choose is
  // left.
  if (isFirstStart) {
    PlayVoice(VOICE_TYPE::MENU_HI);
    QueueVoice(VOICE_TYPE::MENU_BAT);
    QueueVoice(VOICE_TYPE::MENU_LETTERS);
  }
  QueueVoice(VOICE_TYPE::MENU_CHOOSE);
}

// --- Leaving for a world

void MainMenu_General::OnButtonLevelClick(ButtonsMain& button) {
  // The cast holds only while the world buttons' numbers match those in GAME_LIST.
  selectedLevelToLoad = static_cast<GAME_LIST>(static_cast<MainMenu_Buttons&>(button).buttonType);
  // Tweens of worlds still popping in read this when they end. Without it they would enable their
  // buttons again after the next line has disabled them.
  isLevelChosen = true;
  SetButtonsActive(false);

  FadeOutVoices();
  PlayVoice(VOICE_TYPE::MENU_YES);
  // The length of the talk sets the timing of all that follows. If it is 3 s, the bat sets off at
  // 3, begins to shrink at 3.25, and the camera's delay is 3.5.
  const float talk = QueueVoice(FlyVoice(selectedLevelToLoad));

  MouseMoveToButton(button, talk);
  CameraFadeController::CameraFadeIn(talk + kDarkenDelay, Call(&MainMenu_General::OnLoadLevel));
  FadeOutMusic(MUSIC_TYPE::MAIN_MENU, AudioController::kDefaultFadeTime, talk);
}

void MainMenu_General::SetButtonsActive(bool flag) {
  for (const auto& button : list_Buttons) {
    // The side buttons are disabled too, so none of them can cut into the departure.
    if (button) button->isDisable = !flag;
  }
}

void MainMenu_General::MouseMoveToButton(const ButtonsMain& button, float delay) {
  SceneObject& bat = script_Bat_Animation->Object();
  const Vec3 goal = button.Object().Position();
  // Mirrored only for a goal on its left. This counts on the normal facing that was set on
  // arrival.
  if (bat.Position().x > goal.x) bat.Mirror();
  script_Bat_Animation->FlyFast();
  tween::MoveTo(bat, tween::XY(goal), {.time = kFlightTime, .delay = delay, .ease = Ease::Linear});
  // The shrinking starts 0.25 s after the flight and lasts as long, so the bat reaches its goal
  // just before it has shrunk to nothing.
  tween::ScaleTo(bat, {.x = 0, .y = 0},
                 {.time = kFlightTime, .delay = delay + kShrinkDelay, .ease = Ease::InQuint});
}

void MainMenu_General::OnLoadLevel() { Loading_General::GoTo(selectedLevelToLoad); }

// --- The side buttons

void MainMenu_General::OnButtonLangClick(ButtonsMain&) {
  const auto& languages = ConfigMain::LanguagesSupported;
  auto next = std::ranges::find(languages, ConfigMain::CurrentLanguage());
  // Tests for the end before stepping on, since an iterator at the end must not be advanced. A
  // code that is not in the list goes to the first language, and so does the last one in it.
  if (next == languages.end() || ++next == languages.end()) next = languages.begin();
  ConfigMain::SetCurrentLanguage(*next);
  Localization::setLanguageCode(*next);
  // The pointer is not null here: this handler is given only to buttons from the list that have
  // this type.
  ShowFlag(*GetButtonByType(MENU_BUTTONS_TYPE::Lang));
}

void MainMenu_General::Rate(float showDelay) {
  auto& prompt = Instantiate<PopUp_RateApp>(rateTemplate);
  prompt.showDelay = showDelay;
  // Agreeing leads to the parent check, not straight to OnRate.
  prompt.OnPopUpRateApply = Call(&MainMenu_General::OnRateParentCheck);
}

void MainMenu_General::ShowPopUpParentLock(const PopUp_Controller::actionPopUpEvent& apply) {
  // The caller decides what follows the lock by the callback it hands in.
  Instantiate<PopUp_ParentLock>(parentLockTemplate).OnPopUpParentLockApply = apply;
}

// --- Past the gate

void MainMenu_General::OnRate(PopUp_Controller&) { StoreController::Rate(); }
void MainMenu_General::OnFB(PopUp_Controller&) { device::OpenUrl(kSettings.firstSocialPage); }
void MainMenu_General::OnBK(PopUp_Controller&) { device::OpenUrl(kSettings.secondSocialPage); }
void MainMenu_General::OnApp(PopUp_Controller&) { StoreController::OtherApps(); }

void MainMenu_General::SendEmail() {
  device::OpenUrl(std::string("mailto:") + kSettings.supportAddress +
                  "?subject=" + MyEscapeURL(kSettings.title) + "&body=" + MyEscapeURL(""));
}

// Mail programs show a plus as it is.
std::string MainMenu_General::MyEscapeURL(std::string_view text) {
  std::string escaped;
  // Swaps each plus in the escaped text for %20, so "My+Game" becomes "My%20Game"; all other
  // characters are kept.
  for (const char c : device::EscapeUrl(text)) escaped += c == '+' ? "%20" : std::string(1, c);
  return escaped;
}

}  // namespace pip
