/*
 * Throws one clod through FlyClod and, when the flight ends, returns it to its controller, or
 * destroys it if it has none.
 */
#include "worlds/autumn/squirrel/squirrel_dirty.h"

#include "journey/animals/thrown_clods.h"
#include "worlds/autumn/squirrel/squirrel_dirty_controller.h"

namespace pip {

void SquirrelDirty::Move(Vec3 by) { FlyClod(Object(), by.xy(), Call(&SquirrelDirty::OnMoveComplete)); }

void SquirrelDirty::OnMoveComplete() {
  if (script_Parent) {
    script_Parent->addDirty(*this);
  } else {
    Object().Destroy();
  }
}

}  // namespace pip
