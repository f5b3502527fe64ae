#pragma once

#include <string>
#include <vector>

#include "engine/callback.h"
#include "framework/boot/game_list.h"

namespace pip {

// Knows which atlases each scene needs, and has them decoded in the background before the scene is loaded.
class LoadingSceneController {
 public:
  using actionLoadingSceneController = Callback<>;

  static inline actionLoadingSceneController OnLoadingSceneControllerDone;

  // The preload completes even when atlases are missing. It ends without completing if its scene ends first.
  static void LoadLevelTexture(GAME_LIST game);
  static bool IsLoadingDone() { return isLoadingDone; }
  // The resource paths that the preload asks for, each without its sharper variant's suffix.
  static std::vector<std::string> LevelTexturePaths(GAME_LIST game);

  // What the names of a scene's own atlases contain.
  static std::string GetLevelResourcesPrefix(GAME_LIST game);
  // The atlases whose names contain the prefix; for a folder path without "Atlas" in it, the backgrounds.
  static std::vector<std::string> GetTextureToLoad(const std::string& folderPath, const std::string& prefix);

 private:
  static void OnLoadingTexturesAsyncDone();

  static inline bool isLoadingDone = false;
};

}  // namespace pip
