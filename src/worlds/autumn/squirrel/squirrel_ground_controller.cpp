/*
 * Widens the hole a little on each step while digging is switched on, and settles the ring once it
 * is done.
 */
#include "worlds/autumn/squirrel/squirrel_ground_controller.h"

#include <algorithm>

namespace pip {

namespace {

constexpr float kGrowthPerStep = 0.002f;

}  // namespace

bool SquirrelGroundController::IsDug() const { return selfSprite->Object().LocalScale().x == kDugScale; }

void SquirrelGroundController::OnStep() {
  if (IsDug() || !isNeedDig) return;
  SceneObject& hole = selfSprite->Object();
  // The cap lands exactly on kDugScale, so the equality tests here and in IsDug can succeed.
  const float s = std::min(hole.LocalScale().x + kGrowthPerStep, kDugScale);
  hole.SetLocalScale({s, s, hole.LocalScale().z});
  if (s == kDugScale) script_SquirrelGroundFade->FadeStop();
}

bool SquirrelGroundController::CheckShovel(const SceneObject& workPoint) const {
  return selfSprite->Bounds().Contains(workPoint.Position().xy());
}

}  // namespace pip
