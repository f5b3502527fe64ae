#include "framework/boot/loading_general.h"

#include "engine/device.h"
#include "framework/audio/play.h"
#include "framework/boot/loading_scene_controller.h"
#include "framework/config/config_main.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

void Loading_General::SetGameToLoad(GAME_LIST game) {
  gameToLoad = game;
  sceneToLoad = ConfigMain::GetStringByGameList(game);
}

void Loading_General::GoTo(GAME_LIST game) {
  SetGameToLoad(game);
  scenes::Load(kLoadingScene);
}

void Loading_General::OnCreate() { SpriteTexturesController::removeAllTextures(); }

void Loading_General::OnStart() {
  AllowSoundsAndVoices(true);  // a world denies them as it is left
  CameraFadeController::CameraFadeOut();
  Invoke(&Loading_General::Loading, CameraFadeController::timeCameraFade);
}

// Its own pictures would stay in the registry for the whole of the next scene.
void Loading_General::OnDestroy() {
  device::StopBusyIndicator();
  SpriteTexturesController::removeAtlas(kLoadingAtlas);
}

void Loading_General::Loading() {
  if (sceneToLoad.empty()) sceneToLoad = kMainMenuScene;
  device::SetBusyStyle(device::BusyStyle::InvertedLarge);
  device::StartBusyIndicator();
  LoadingSceneController::OnLoadingSceneControllerDone = Call(&Loading_General::OnLoadingSceneControllerDone);
  LoadingSceneController::LoadLevelTexture(gameToLoad);
}

void Loading_General::OnLoadingSceneControllerDone() {
  async = scenes::LoadHeldBack(sceneToLoad);
  StartRoutine([this] { return LoadingLevel(); });
}

// True once it has begun to darken the screen.
bool Loading_General::LoadingLevel() {
  if (async->progress < scenes::HeldLoad::kHeldProgress && !LoadingSceneController::IsLoadingDone())
    return false;
  CameraFadeController::CameraFadeIn(Call(&Loading_General::ActivateScene));
  return true;
}

}  // namespace pip
