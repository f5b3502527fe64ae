#include "worlds/autumn/squirrel/squirrel_dirty.h"

#include "engine/tween.h"
#include "worlds/autumn/squirrel/squirrel_dirty_controller.h"

namespace pip {

namespace {

constexpr float kFlightTime = 1;

}  // namespace

void SquirrelDirty::Move(Vec3 by) {
  tween::MoveBy(
      Object(), tween::XY(by),
      {.time = kFlightTime, .ease = Ease::Linear, .onComplete = Call(&SquirrelDirty::OnMoveComplete)});
  tween::ScaleTo(Object(), {.x = 0, .y = 0}, {.time = kFlightTime, .ease = Ease::Linear});
}

void SquirrelDirty::OnMoveComplete() {
  tween::Stop(Object());
  if (script_Parent) {
    script_Parent->addDirty(*this);
  } else {
    Object().Destroy();
  }
}

}  // namespace pip
