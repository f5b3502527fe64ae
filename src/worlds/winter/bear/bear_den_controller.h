#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "journey/animals/thrown_clods.h"
#include "worlds/winter/bear/bear_dirt.h"

namespace pip {

// The bear's den, dug with the shovel. Unseen at first, it pulses once the shovel is out; every 25 steps of
// digging inside it bring the next of its six stages, and clods fly off to either side in turn.
class BearDenController : public Component {
 public:
  static constexpr int kStages = 6;
  static constexpr int kStepsPerStage = 25;

  Ref<Sprite> spriteDenBack;  // its frame is where the shovel digs
  Template prefab_Dirt;
  bool isDigComplete = false;

  void StartDenFade();
  // Counts one step of digging when the point lies in the den, and says whether it did.
  bool DenCheck(Vec3 position);
  void GenerateDirty(Vec3 position);
  BearDirt& getDirt();
  void addDirt(BearDirt& dirt);

  int CurrentDen() const { return currentDen; }

 private:
  void OnStart() override;
  void OnUpdateColor(float alpha);

  int currentDen = 0;
  int updateDen = 0;
  ClodThrows throws{0};  // the clock's time of the last clod
  std::vector<Ref<BearDirt>> list_Dirts;
};

}  // namespace pip
