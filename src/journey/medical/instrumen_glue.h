#pragma once

#include "engine/scene.h"
#include "journey/medical/medical_items.h"

namespace pip {

// A tube of glue. Drawn along an edge it leaves a drop now and then, and the animal decides what it has
// glued.
class InstrumenGlue : public MedicalItems {
 public:
  Ref<SceneObject> workPointGO;  // the nozzle
  Template prefabDrop;
  float MAKE_DROP_INTERVAL = 1;  // the least time between two drops
  float timeMakeDrop = 0;        // when the last one was made

  // Lies just in front of the other tools, so that it is never hidden behind a part it glues.
  void OnShowComplete() override;

  // Tilted to glue while held, upright when let go.
  void PutDown() { TurnTo(kWorkingAngle, {.speed = kTurnSpeed}); }
  void PutUp() { TurnTo(0, {.speed = kTurnSpeed}); }
  // A drop at the nozzle, unless one was made less than the interval ago.
  void MakeDrop();

 private:
  static constexpr float kWorkingAngle = -45;
  static constexpr float kTurnSpeed = 200;
};

}  // namespace pip
