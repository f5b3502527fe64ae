#pragma once

#include "journey/medical/garden_tool.h"

namespace pip {

// Digs where its animal lets it: while it is over such ground it bobs up and down, on top of the drag.
class InstrumentShovel : public GardenTool {
 public:
  Ref<SceneObject> workPointsGO;  // the blade's point

  void PutUp();
  // Stops every tween, so that a shovel let go keeps the bob's offset that it had.
  void PutDown();
  // Called again and again while over the ground; the bob starts once and goes on.
  void StartDig();
  // Called again and again while not; each call brings the offset back to 0 from where it is.
  void StopDig();
  void Dig();
  void OnValueYUpdate(float val);

  bool IsDigStart() const { return isDigStart; }
  float CurDigShift() const { return curDigShift; }

 private:
  float curDigShift = 0;
  float digFrameSfift = 0;
  float digDist = 20;
  bool isDigStart = false;
};

}  // namespace pip
