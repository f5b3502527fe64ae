#include "worlds/autumn/squirrel/squirrel_drop.h"

#include "engine/tween.h"
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

namespace pip {

namespace {

constexpr float kFallSpeed = 300;
constexpr float kGrowTime = 0.35f;

}  // namespace

void SquirrelDrop::DropDown(Vec3 target) {
  Object().SetParent(nullptr);
  Object().SetRotation(0);
  selfSprite->colour = Colour::White(1);
  const float d = Distance(Object().Position().xy(), target.xy());
  tween::MoveTo(
      Object(), {.y = target.y},
      {.time = d / kFallSpeed, .ease = Ease::Linear, .onComplete = Call(&SquirrelDrop::OnDropDownComplete)});
  // From nothing to full size, whatever size a drop reused from the can had been left at.
  Object().SetLocalScale({0, 0, 1});
  tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = kGrowTime, .ease = Ease::Linear});
}

void SquirrelDrop::OnDropDownComplete() {
  if (script_ParentController) {
    script_ParentController->addObject(*this);
  } else {
    Object().Destroy();
  }
}

}  // namespace pip
