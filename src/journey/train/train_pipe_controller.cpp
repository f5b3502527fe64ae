/*
 * Sends up a puff at a fixed interval from a pool, and takes each one back when its rise is over.
 */
#include "journey/train/train_pipe_controller.h"

#include "engine/tween.h"
#include "journey/train/train_smoke.h"

namespace pip {
namespace {

constexpr float kPuffInterval = 0.35f;

}  // namespace

void TrainPipeController::StartGenerate() {
  // Books its own next call; StopGenerate breaks the chain by cancelling it.
  Invoke(&TrainPipeController::StartGenerate, kPuffInterval);
  getObject();
}

SceneObject& TrainPipeController::getObject() {
  SceneObject& puff = list_SmokeGO.Take(prefab_Smoke, [this](SceneObject& made) {
    made.SetParent(Object());
    made.Get<TrainSmoke>()->script_TrainPipeController = this;
  });
  puff.SetPosition(smokePositionGO->Position());
  return puff;
}

void TrainPipeController::addObject(SceneObject& puff) {
  tween::Stop(puff);
  list_SmokeGO.GiveBack(puff);
}

}  // namespace pip
