#pragma once

#include <limits>
#include <string>
#include <vector>

#include "framework/audio/audio_types.h"
#include "framework/boot/game_list.h"
#include "framework/ui/game_buttons.h"
#include "journey/level/paralax_object_class.h"

namespace pip {

class AnimalsListener;
class Backetpack_SearchItem;
class TrainController;

struct AnimalsObjectClass {
  std::string name;
  Template prefabs_Animals;  // its root has an AnimalsGeneral and an AnimalsListener
  Ref<SceneObject> parentLayer;
};

struct StarsObjectClass {
  std::string name;
  Template prefab_StarsClouds;
  std::vector<Template> list_FiguresPrefab;  // each is used once at most
};

// Marks a place for one of the backpack's pictures, below the road's container. At a hidden place the picture
// stands on the marker, turned like it; at an open one it is centred there.
class Landscape_HidenPoint : public Component {
 public:
  bool isHiden = true;
};

// The level. It lays a new road for every visit (landscape_generation.cpp, landscape_pictures.cpp), and then
// sees to the parallax, the music, the corner buttons and the way out.
class Landscape_ParalaxController : public Component {
 public:
  static inline Ref<Landscape_ParalaxController> instance;

  GAME_LIST currentGame = GAME_LIST::Afrika;
  std::vector<ParalaxObjectClass> paralax;  // the first is the road
  std::vector<AnimalsObjectClass> prefabs_AnimalsObject;
  Vec2 animalsDistanceBetween{2000, 2000};
  StarsObjectClass prefab_StarsObject;
  Template prefab_Train;       // may be unset
  Template prefab_SearchItem;  // may be unset
  Ref<GameButtons> buttonMainMenu;
  Ref<GameButtons> buttonSkip;
  // Put on the road's borders at creation.
  Ref<SceneObject> batPointLeft;
  Ref<SceneObject> batPointRight;
  Ref<SceneObject> batPointTop;
  Ref<SceneObject> batPointBottom;

  std::vector<Ref<AnimalsListener>> list_Animals;
  std::vector<Ref<TrainController>> list_Trains;  // the arrival, then the departure
  std::vector<Ref<Backetpack_SearchItem>> list_SearchItems;

  // After every move of the camera.
  void ParalaxUpdate();

  // Gives the seconds that its play reports.
  float PlayStartVoice();
  void PlayProblemVoice();
  void PlayBgMusic();
  void StopBgMusic();
  void PlayQuestMusic();
  void PlayQuestMusic(float delay) { Invoke(&Landscape_ParalaxController::PlayQuestMusic, delay); }

  void LoadNextLevel();
  void SetButtonsActive(bool flag);

 private:
  static constexpr float kFar = std::numeric_limits<float>::max();

  void OnCreate() override;
  void OnStart() override;

  void GenerateLandscape(ParalaxObjectClass& obj);
  void MeasureRoad(ParalaxObjectClass& obj);
  void GenerateDecorationObjects(ParalaxObjectClass& obj);
  static bool IsCanDecorationAdd(Vec3 pos, const ParalaxObjectClass& obj);
  float RoadBottom() const;
  void GenerateAnimals();
  void GenerateTrain();
  void GenerateStars();
  void GenerateSearchObjects();
  bool CheckSearchObjectsPos(Vec3 pos, bool isHiden) const;

  MUSIC_TYPE QuestMusic() const;
  void OnButtonMainMenuClick(ButtonsMain& self);
  void OnButtonSkipClick(ButtonsMain& self);
  void Leave(Callback<> onDark);
  void OnLoadNextLevel();
  void OnLoadMainMenu();

  Vec2 cameraPos;  // as of the last parallax step
  float borderLeft = kFar;
  float borderRight = -kFar;
  float borderTop = -kFar;
  float borderBottom = kFar;
  MUSIC_TYPE currentMusicType = MUSIC_TYPE::NONE;
  bool isLeaving = false;  // the screen is darkening
};

// The level of the loaded world.
inline Landscape_ParalaxController& TheLevel() { return *Landscape_ParalaxController::instance; }

}  // namespace pip
