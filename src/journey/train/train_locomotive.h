#pragma once

#include <vector>

#include "framework/motion/object_size_getter.h"
#include "journey/train/train_pipe_controller.h"
#include "journey/train/train_shake.h"
#include "journey/train/train_whell.h"

namespace pip {

// The moving part of a train, wagon and all. Its parent is the train, whose mirroring says at which end of
// the road it runs.
class TrainLocomotive : public Component {
 public:
  enum class MOVEMENT_DIRECTION { forward, backward };  // driving in, and driving off
  using actionTrainLocomotive = Callback<>;

  actionTrainLocomotive OnLocomotiveRunForvardComplete;
  actionTrainLocomotive OnLocomotiveRunBackvardComplete;

  Ref<objectSizeGetter> script_objectSizeGetterRoad;
  Ref<objectSizeGetter> script_objectSizeGetterLocomotive;
  Ref<TrainPipeController> script_TrainPipeController;
  std::vector<Ref<TrainWhell>> whellScriptsArr;
  std::vector<Ref<TrainShake>> shakeScriptArr;

  float Length() const { return script_objectSizeGetterLocomotive->Size().x; }
  // Ignored during a run.
  void Run(MOVEMENT_DIRECTION dirrectionType);

 private:
  float Destination(MOVEMENT_DIRECTION direction) const;
  void Halt();
  void OnCompleteRunForvard();
  void OnCompleteRunBackvard();
  void WhellsStart();
  void WhellsStop();
  void ShakeStart();
  void ShakeStop();

  bool isRun = false;
};

}  // namespace pip
