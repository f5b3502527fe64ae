#pragma once

#include "engine/scene.h"
#include "engine/sprite.h"
#include "framework/motion/object_pool.h"

// What a locomotive does to look busy while it runs.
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

// One puff. It rises, swells and fades whenever it is switched on.
class TrainSmoke : public Component {
 public:
  Ref<Sprite> selfSprite;
  Ref<TrainPipeController> script_TrainPipeController;

 private:
  void OnEnable() override { StartMove(); }
  void OnStart() override;
  void StartMove();
  void OnValueUpdate(float val);
  void OnMoveComplete() { script_TrainPipeController->addObject(Object()); }
};

// A part that bobs.
class TrainShake : public Component {
 public:
  void StartShake();
  void StopShake();

 private:
  void OnStart() override { startPos = Object().LocalPosition(); }

  Vec3 startPos;
};

class TrainWhell : public Component {
 public:
  Ref<SceneObject> locomotiveGO;  // the way that it faces is the way that the wheel rolls

  void StartMove();
  void StopMove();
};

}  // namespace pip
