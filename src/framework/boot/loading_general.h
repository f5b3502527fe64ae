#pragma once

#include <memory>
#include <string>

#include "engine/scene.h"
#include "framework/boot/game_list.h"

namespace pip {

// The busy indicator's and the ride's.
inline const std::string kLoadingAtlas = "Loading";

// The Loading scene, through which every scene change after the first passes. It releases the old atlases at
// its creation (so the scene's own pictures swap theirs at start), preloads the next scene's behind the busy
// indicator, and lets that scene in once the screen is black.
class Loading_General : public Component {
 public:
  static GAME_LIST GameToLoad() { return gameToLoad; }
  static void SetGameToLoad(GAME_LIST game);

  // Sets the scene to load and opens the Loading scene. Darken the screen first.
  static void GoTo(GAME_LIST game);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Loading();
  void OnLoadingSceneControllerDone();
  bool LoadingLevel();
  void ActivateScene() { async->allowActivation = true; }

  static inline GAME_LIST gameToLoad = GAME_LIST::Afrika;
  static inline std::string sceneToLoad;

  std::shared_ptr<scenes::HeldLoad> async;
};

}  // namespace pip
