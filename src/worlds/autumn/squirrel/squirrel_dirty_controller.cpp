/*
 * Throws clods at the pace set by the throw timer, taking a rested clod before building one. A
 * clod joins list_Dirtys only once its flight is over, so one in the air is not thrown again.
 */
#include "worlds/autumn/squirrel/squirrel_dirty_controller.h"

#include "framework/stage/depth.h"
#include "journey/animals/thrown_clods.h"

namespace pip {

void SquirrelDirtyController::GenerateDirty(Vec3 from) {
  if (!throws.IsDue()) return;
  SquirrelDirty& dirty = getDirty();
  dirty.Object().SetPosition(from + depth::kJustBehind);
  dirty.Move({throws.NextThrow(), 0});
}

SquirrelDirty& SquirrelDirtyController::getDirty() {
  if (SquirrelDirty* dirty = TakeFreeClod(list_Dirtys)) return *dirty;
  SceneObject& object = Instantiate(prefab_DirtyScript);
  object.SetParent(Object());
  auto& dirty = *object.Get<SquirrelDirty>();
  // Set once, when the clod is built; without it the clod would destroy itself after its first
  // flight.
  dirty.SetScript_Parent(*this);
  return dirty;
}

void SquirrelDirtyController::addDirty(SquirrelDirty& dirty) {
  list_Dirtys.push_back(dirty);
  RestClod(dirty.Object());
}

}  // namespace pip
