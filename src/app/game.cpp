#include "app/game.h"

#include "engine/scene.h"
#include "framework/boot/game_list.h"
#include "framework/config/config_main.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/interludes/first_scene.h"
#include "journey/interludes/loading_scene.h"
#include "journey/menu/main_menu_scene.h"
#include "worlds/africa/africa_scene.h"
#include "worlds/autumn/autumn_scene.h"
#include "worlds/sea/sea_scene.h"
#include "worlds/winter/winter_scene.h"

namespace pip {

void StartGame() {
  SpriteTexturesController::DressTemplatePictures();
  scenes::Register(kFirstScene, BuildFirstScene);
  scenes::Register(kMainMenuScene, BuildMainMenuScene);
  scenes::Register(kLoadingScene, BuildLoadingScene);
  scenes::Register(ConfigMain::GetStringByGameList(GAME_LIST::Afrika), BuildAfricaScene);
  scenes::Register(ConfigMain::GetStringByGameList(GAME_LIST::Sea), BuildSeaScene);
  scenes::Register(ConfigMain::GetStringByGameList(GAME_LIST::Autumn), BuildAutumnScene);
  scenes::Register(ConfigMain::GetStringByGameList(GAME_LIST::Winter), BuildWinterScene);
  scenes::Load(kFirstScene);
}

}  // namespace pip
