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
  tween::ScaleFrom(Object(), {.x = 0, .y = 0}, {.time = kGrowTime, .ease = Ease::Linear});
}

void SquirrelDrop::OnDropDownComplete() {
  if (script_ParentController) {
    script_ParentController->addObject(*this);
  } else {
    Object().Destroy();
  }
}

}  // namespace pip
