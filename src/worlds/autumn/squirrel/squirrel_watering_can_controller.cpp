/*
 * Tips the watering can while its first work point is over the ground sprite, and lets drops fall
 * until it moves away. CheckShower chooses between StartShower and StopShower; the finished tilt
 * calls GenerateDrop, which then schedules itself again after each showerInterval until StopShower
 * cancels it. Drops come from getObject, which prefers those handed back through addObject to
 * making new ones.
 */
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kPouringAngle = -45;
constexpr float kTurnSpeed = 200;
constexpr float kHalfReach = 2.5f;  // the spout pours within the hole's width over this of its middle

}  // namespace

void SquirrelWateringCanController::CheckShower(Sprite& ground) {
  if (!spriteGround) spriteGround = ground;
  const Vec2 p = list_WorkPoints.front()->Position().xy();
  const Vec2 g = ground.Object().Position().xy();
  const Vec2 size = ground.Bounds().Size();
  // With a hole 100 wide, the spout is over it from 40 left to 40 right of its middle, and only
  // from a full sprite height above its position.
  const bool over =
      p.x >= g.x - size.x / kHalfReach && p.x <= g.x + size.x / kHalfReach && p.y >= g.y + size.y;
  if (over) {
    StartShower();
  } else {
    StopShower();
  }
}

void SquirrelWateringCanController::StartShower() {
  if (isShower) return;
  isShower = true;
  tween::RotateTo(Object(), kPouringAngle,
                  {.speed = kTurnSpeed,
                   .ease = Ease::Linear,
                   .onComplete = Call(&SquirrelWateringCanController::GenerateDrop)});
}

void SquirrelWateringCanController::StopShower() {
  tween::RotateTo(Object(), 0, {.speed = kTurnSpeed, .ease = Ease::Linear});
  // The turn back is asked for even when nothing pours; only a started shower has a drop to
  // cancel.
  if (!isShower) return;
  isShower = false;
  CancelInvoke(&SquirrelWateringCanController::GenerateDrop);
}

void SquirrelWateringCanController::GenerateDrop() {
  PlaySound(SOUND_TYPE::TOOL_WATER);
  const SceneObject& spout = *list_WorkPoints[RandomIndex(list_WorkPoints)];
  SquirrelDrop& drop = getObject();
  drop.Object().SetPosition(spout.Position());
  const float width = spriteGround->Bounds().Size().x;
  // For a hole 200 wide the landing height shifts by 1 to 20, up or down; the max keeps the range
  // valid for a hole narrower than 10.
  float r = RandomReal(1, std::max(1.f, width / 10));
  if (RandomInt(0, 100) > 50) r = -r;
  const Vec3 ground = spriteGround->Object().Position();
  drop.DropDown({spout.Position().x, ground.y + drop.selfSprite->Size().y + r, 0});
  if (script_SquirrelGrain) script_SquirrelGrain->GrowUp();
  Invoke(&SquirrelWateringCanController::GenerateDrop, showerInterval);
}

SquirrelDrop& SquirrelWateringCanController::getObject() {
  // A waiting drop may have been destroyed meanwhile, and an empty reference must not be handed
  // out.
  std::erase_if(list_Drops, [](const Ref<SquirrelDrop>& drop) { return !drop; });
  if (!list_Drops.empty()) {
    SquirrelDrop& drop = *list_Drops.front();
    list_Drops.erase(list_Drops.begin());
    drop.Object().SetActive(true);
    return drop;
  }
  SceneObject& object = Instantiate(prefab_Drop);
  auto& drop = *object.Get<SquirrelDrop>();
  drop.SetScript_ParentController(*this);
  object.SetActive(true);
  return drop;
}

void SquirrelWateringCanController::addObject(SquirrelDrop& drop) {
  list_Drops.push_back(drop);
  drop.Object().SetParent(Object());
  drop.Object().SetActive(false);
}

}  // namespace pip
