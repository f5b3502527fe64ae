#include "framework/boot/first_loader_general.h"

#include "engine/device.h"
#include "engine/scene.h"
#include "framework/boot/loading_scene_controller.h"
#include "framework/config/config_main.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/ui/popup_rate_app.h"

namespace pip {

// Saving the launch's count waits for the disk, which would hold back the first picture of the reveal: it is
// saved once the screen has cleared.
void FirstLoader_General::OnInit() {
  device::SpareMemory();  // the menu's atlases arrive while the card is shown
  PopUp_RateApp::CountLaunch();
  CameraFadeController::CameraFadeOut();
  Invoke(&FirstLoader_General::Loading, CameraFadeController::timeCameraFade);
}

// Nothing waits for the preload: the menu loads for itself whatever has not arrived by then.
void FirstLoader_General::Loading() {
  ConfigMain::SaveSettings();
  LoadingSceneController::LoadLevelTexture(GAME_LIST::MainMenu);
  CameraFadeController::CameraFadeIn();
  Invoke(&FirstLoader_General::StartGame, CameraFadeController::timeCameraFade);
}

void FirstLoader_General::StartGame() { scenes::Load(kMainMenuScene); }

}  // namespace pip
