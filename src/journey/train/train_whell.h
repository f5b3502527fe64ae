#pragma once

#include "engine/scene_object.h"

namespace pip {

// A wheel, which turns while the locomotive runs.
class TrainWhell : public Component {
 public:
  Ref<SceneObject> locomotiveGO;  // the way that it faces is the way that the wheel rolls

  void StartMove();
  void StopMove();
};

}  // namespace pip
