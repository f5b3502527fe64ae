#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/skeleton.h"
#include "journey/medical/medical_odontolith.h"
#include "journey/medical/medical_tweezers.h"
#include "journey/medical/wolf_item.h"
#include "worlds/autumn/wolf/wolf_filling.h"
#include "worlds/autumn/wolf/wolf_partical_controller.h"
#include "worlds/autumn/wolf/wolf_tooth.h"

namespace pip {

// The close-up of the wolf's open mouth. When it first opens, four things are stuck in it and its teeth are
// dealt their problems; then it answers where each tool is working.
class WolfMouthController : public Component {
 public:
  static constexpr int kItems = 4;
  // Each stroke over a tooth takes this much off its overlay's opacity.
  static constexpr float kStrokeClean = 0.025f;

  Ref<Skeleton> selfAnim;  // the head
  Template prefab_Item;
  std::vector<Ref<SceneObject>> list_ItemsPos;  // where stuck things may sit; each one used is taken out
  std::vector<Ref<WolfTooth>> list_Tooth;       // every search goes in this order
  Ref<WolfParticalController> script_WolfParticalController;

  std::vector<Ref<WolfItem>>& List_ToothItems() { return list_ToothItems; }
  const std::vector<Ref<WolfItem>>& List_ToothItems() const { return list_ToothItems; }

  void GenerateItems();
  // Stones first, then caries, then dirt, each on teeth drawn at random while there are any left.
  void GenerateToothProblems(int cariesCount, int stoneCount, int dirtyCount);
  int GetProblemsTeath(PROBLEM_TYPE problemsType) const;

  // The first stuck thing under the tweezers' tips.
  WolfItem* CheckTweezersItem(const MedicalTweezers& tweezersScript) const;
  // Knocks off the first stone under the scaler's tip. True when there was one.
  bool CheckStone(const MedicalOdontolith& odontolithScript);
  // One stroke of the brush (dirty) or the drill (caries) there.
  void CleanDirty(const SceneObject& workpointGO, PROBLEM_TYPE problemType);

  // The drilled teeth that still wait for a filling.
  int GetFillingNeed() const;
  // Into the first of them; none waiting, and the filling is ignored.
  void AddFilling(WolfFilling& script_Filling);

 private:
  void OnStart() override;

  std::vector<Ref<WolfItem>> list_ToothItems;
};

}  // namespace pip
