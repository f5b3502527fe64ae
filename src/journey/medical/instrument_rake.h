#pragma once

#include "journey/medical/garden_tool.h"

namespace pip {

// Sweeps leaves off the floor. Picked up, it swings upright with its teeth down, and only then does it rake.
class InstrumentRake : public GardenTool {
 public:
  Ref<SceneObject> workPointsGO;  // the teeth

  bool IsCanUse() const { return isCanUse; }

  void PutUp();
  void PutDown();
  void OnPutUpComplete() { isCanUse = true; }

 private:
  bool isCanUse = false;
};

}  // namespace pip
