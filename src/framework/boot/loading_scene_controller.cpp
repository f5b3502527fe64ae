/*
 * Turns a scene into a list of resource paths and has a loader component on the main camera fetch
 * them. The loader reports to OnLoadingTexturesAsyncDone(), which raises the done flag and passes
 * the news on through OnLoadingSceneControllerDone. The flag and that callback are static, so they
 * serve one preload at a time. Set the callback before calling LoadLevelTexture(), which can
 * complete before it returns.
 */
#include "framework/boot/loading_scene_controller.h"

#include "engine/camera.h"
#include "framework/boot/loading_textures_async.h"
#include "framework/config/config_main.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

namespace {

// clang-format off
const std::vector<std::string> filesListAtlas = {
    "Africa_Aditional", "Africa_Animals_Elephant", "Africa_Animals_Girafe", "Africa_Animals_Monkey",
    "Africa_Animals_Zebra", "Africa_LandScape",
    "Autumn_Aditional", "Autumn_Animals_Hedgehog", "Autumn_Animals_Rabbit", "Autumn_Animals_Squirrel",
    "Autumn_Animals_Wolf", "Autumn_LandScape", "Autumn_LandScapeDecoration",
    "Sea_Aditional", "Sea_Animals_Fish", "Sea_Animals_Jellyfish", "Sea_Animals_Lemur",
    "Sea_Animals_Tortoise", "Sea_LandScape", "Sea_LandScapeDecoration",
    "Winter_Aditional", "Winter_Animals_Ant", "Winter_Animals_Bear", "Winter_Animals_Fox",
    "Winter_Animals_Yak", "Winter_LandScape", "Winter_LandScapeDecoration",
    "MainMenu_General", "Bat", "GameButtons_Atlas", "Stars", "Train", "Backpack"};
// clang-format on
const std::vector<std::string> filesListBg = {"MainMenu_Back"};

}  // namespace

void LoadingSceneController::LoadLevelTexture(GAME_LIST game) {
  // Cleared before the loader starts: if every image is registered already, the flag is raised
  // again inside LoadTextures().
  isLoadingDone = false;
  auto& loader = Camera::Main().Object().Add<LoadingTexturesAsync>();
  loader.OnLoadingTexturesAsyncDone = OnLoadingTexturesAsyncDone;
  loader.LoadTextures(LevelTexturePaths(game));
}

// For Sea this gives the six Sea atlases, then Bat, PopUp_Main, Backpack, Train and Stars, and no
// background. Bat and PopUp_Main go in for every scene, so the list is never empty, as
// LoadTextures() requires.
std::vector<std::string> LoadingSceneController::LevelTexturePaths(GAME_LIST game) {
  std::vector<std::string> paths;
  const auto add = [&paths](const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) paths.push_back(folder + "/" + name);
  };
  const std::string prefix = GetLevelResourcesPrefix(game);
  add(kAtlasFolder, GetTextureToLoad(kAtlasFolder, prefix));
  // Winter also needs three of Autumn's animals, which its own prefix does not match.
  if (game == GAME_LIST::Winter)
    add(kAtlasFolder, {"Autumn_Animals_Rabbit", "Autumn_Animals_Squirrel", "Autumn_Animals_Wolf"});
  add(kAtlasFolder, {"Bat", "PopUp_Main"});
  if (game != GAME_LIST::MainMenu) add(kAtlasFolder, {"Backpack", "Train", "Stars"});
  add(kBackgroundFolder, GetTextureToLoad(kBackgroundFolder, prefix));
  return paths;
}

std::string LoadingSceneController::GetLevelResourcesPrefix(GAME_LIST game) {
  if (game == GAME_LIST::Afrika) return "Africa";  // the scene is spelled with a k, its atlases are not
  const bool isScene = game == GAME_LIST::MainMenu || (game > GAME_LIST::Afrika && game < GAME_LIST::COUNT);
  return isScene ? ConfigMain::GetStringByGameList(game) : "";
}

std::vector<std::string> LoadingSceneController::GetTextureToLoad(const std::string& folderPath,
                                                                  const std::string& prefix) {
  // A copy, so that the erasing below leaves the full list whole for the next scene.
  auto names = folderPath.find("Atlas") != folderPath.npos ? filesListAtlas : filesListBg;
  std::erase_if(names, [&prefix](const std::string& name) { return name.find(prefix) == name.npos; });
  return names;
}

// The flag goes up first, so whoever is called back already finds IsLoadingDone() true.
void LoadingSceneController::OnLoadingTexturesAsyncDone() {
  isLoadingDone = true;
  OnLoadingSceneControllerDone();
}

}  // namespace pip
