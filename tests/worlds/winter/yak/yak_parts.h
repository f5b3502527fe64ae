#pragma once

#include "engine/assembly.h"
#include "engine/drawing.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/yak/yak_animation.h"

namespace pip {

// The yak's skeleton alone, standing at `place`.
inline Winter_Animals_YakAnimation& NewYak(Vec3 place) {
  SceneObject& body = NewObject("yak", place);
  auto& yak = body.Add<Winter_Animals_YakAnimation>();
  yak.selfAnim = AddSkeleton(body, Drawing::Get("yak"));
  return yak;
}

// A drag controller that takes what it lists by the pictures on it.
inline MovingObjectController& NewMover(SceneObject& root) {
  auto& mover = root.Add<MovingObjectController>();
  mover.touchType = touchType::touchTestBy_mesh;
  return mover;
}

}  // namespace pip
