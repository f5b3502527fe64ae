/*
 * Sends a clod off by a given offset and afterwards returns it to its den, or destroys it if no
 * den was set.
 */
#include "worlds/winter/bear/bear_dirt.h"

#include "journey/animals/thrown_clods.h"
#include "worlds/winter/bear/bear_den_controller.h"

namespace pip {

void BearDirt::Move(Vec3 by) { FlyClod(Object(), by.xy(), Call(&BearDirt::OnMoveComplete)); }

void BearDirt::OnMoveComplete() {
  if (script_BearDenController) {
    script_BearDenController->addDirt(*this);
  } else {
    Object().Destroy();
  }
}

}  // namespace pip
