/*
 * Decodes the title card's atlas from disk, then gives the running engine its scenes.
 * DecodeTitleCardAtlas uses only its arguments and the file system, so it can run on another
 * thread before the engine exists. StartGame needs the engine, as it works with the texture and
 * scene registries. A TitleCardAtlas carries the result from one to the other.
 */
#include "app/game.h"

#include <fstream>
#include <sstream>
#include <vector>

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

TitleCardAtlas DecodeTitleCardAtlas(const std::filesystem::path& resources, bool tallScreen,
                                    const std::function<std::optional<Image>(std::string_view)>& decode) {
  const std::string plain = kAtlasFolder + "/" + std::string(kTitleCardAtlas);
  // The registry falls back on the plain variant where the sharper one is missing, and so does this.
  for (const std::string& path : tallScreen ? std::vector{plain + kSharpSuffix, plain} : std::vector{plain}) {
    std::ifstream file(resources / (path + ".png"), std::ios::binary);
    // Only a file that cannot be opened leads on to the plain variant. One that opens but does not
    // decode ends the search, with a path and no image.
    if (!file) continue;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {path, tallScreen, decode(bytes.view())};
  }
  return {};
}

void StartGame(TitleCardAtlas titleCard) {
  SpriteTexturesController::DressTemplatePictures();
  // The kind of screen was chosen before the window opened. If the engine finds the other kind,
  // the image is dropped, as its path names the wrong variant.
  if (titleCard.image && titleCard.forTallScreen == SpriteTexturesController::IsScreenTall()) {
    Resource decoded{.decoded = std::move(titleCard.image)};
    SpriteTexturesController::SaveTexture(titleCard.path, decoded);
  }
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
