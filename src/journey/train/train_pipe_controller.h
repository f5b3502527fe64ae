#pragma once

#include "engine/scene.h"
#include "framework/motion/object_pool.h"

namespace pip {

// Puffs smoke from the chimney.
class TrainPipeController : public Component {
 public:
  Template prefab_Smoke;  // with a TrainSmoke on its root
  Ref<SceneObject> smokePositionGO;

  void StartGenerate();
  void StopGenerate() { CancelInvoke(&TrainPipeController::StartGenerate); }
  // A puff, placed and on its way.
  SceneObject& getObject();
  // Takes a finished puff back.
  void addObject(SceneObject& puff);

 private:
  ObjectPool list_SmokeGO;
};

}  // namespace pip
