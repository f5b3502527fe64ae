#pragma once

#include "engine/scene_object.h"

namespace pip {

// A part of the locomotive that bobs while it runs.
class TrainShake : public Component {
 public:
  void StartShake();
  void StopShake();

 private:
  void OnStart() override { startPos = Object().LocalPosition(); }

  Vec3 startPos;
};

}  // namespace pip
