#pragma once

#include "engine/scene.h"
#include "journey/animals/patient.h"
#include "worlds/winter/ant/ant_animation.h"
#include "worlds/winter/ant/ant_castle.h"
#include "worlds/winter/ant/ant_snowflake.h"

namespace pip {

// The ant's snow castle has fallen apart and her door is locked. The child builds the castle again, and then
// opens the lock with the snowflake of its pattern; the ant walks in and waves from her window. Her puzzle
// begins as soon as she is met, without a first tap, and she needs no kit.
class Winter_Animals_Ant : public Patient<AnimalsGeneral> {
 public:
  Winter_Animals_Ant();

  Ref<Winter_Animals_AntAnimation> script_Winter_Animals_AntAnimation;
  Ref<AntCastleController> script_AntCastleController;
  Template prefab_Snowflake;

  void StartGame() override;
  void SkipGame() override;

  void OnCastleControllerComplete();
  void SnowflakeGeneration();

 private:
  using Ant = Winter_Animals_Ant;

  Winter_Animals_AntAnimation& Animation() const { return *script_Winter_Animals_AntAnimation; }

  void OnStart() override;
  void BeginTreatment() override;

  void OnMovingObjectTouchDown() override;
  void OnMovingObjectTouchUp() override;
  // Always true.
  bool CheckSnowflakeUp(AntSnowflake& snowflake);
  void WalkIn();

  void OnAntMoveComplete();
  void OnAntMoveComplete2();
  void OnLevelCompleteExt();
};

}  // namespace pip
