/*
 * Moves the basket in and out of the view and takes in things dropped on it. AddObject tests the
 * place, then starts a journey in two legs: to a point above the basket, then to a free resting
 * place. The completion callback fires only after the second leg, so a true result means that the
 * thing was accepted, not that it has settled.
 */
#include "worlds/autumn/squirrel/squirrel_forest_bucket.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

constexpr float kRiseTime = 1;
constexpr float kCarrySpeed = 400;

}  // namespace

float SquirrelForestBucket::BelowTheView() {
  return Camera::Main().Object().Position().y - ConfigMain::CameraSize().y / 2 -
         script_objectSizeGetter->Size().y / 2;
}

void SquirrelForestBucket::Show(float delay) {
  Object().SetActive(true);
  // The place where the basket stands now is where the rise ends, so it must already be in its
  // final position.
  tween::MoveFrom(Object(), {.y = BelowTheView()},
                  {.time = kRiseTime, .delay = delay, .ease = Ease::OutBack});
}

void SquirrelForestBucket::Hide(float delay) {
  tween::MoveTo(Object(), {.y = BelowTheView()},
                {.time = kRiseTime, .delay = delay, .ease = Ease::InBack, .onComplete = Call([this] {
                                                                            Object().Destroy();
                                                                          })});
}

bool SquirrelForestBucket::IsContaisCheck(const SceneObject& obj) {
  const Vec2 size = script_objectSizeGetter->Size();
  const Vec2 centre = script_objectSizeGetter->Center();
  // Reaches beyond the basket, mostly upwards: at 120 wide and 100 high it spans 80 left and 70
  // right of the centre, 50 below it and 100 above.
  const Rect area{centre.x - size.x / 1.5f, centre.y - size.y / 2, size.x * 1.25f, size.y * 1.5f};
  return area.Contains(obj.Position().xy());
}

bool SquirrelForestBucket::AddObject(SceneObject& obj, bool DropUpAnyCase) {
  if (!DropUpAnyCase && !IsContaisCheck(obj)) return false;
  const Vec2 size = script_objectSizeGetter->Size();
  obj.SetParent(Object());
  const Vec3 here = Object().Position();
  tween::MoveTo(obj, tween::XY(Vec2{here.x, here.y + size.x / 1.5f}),
                {.speed = kCarrySpeed,
                 .ease = Ease::Linear,
                 .onComplete = Call(&SquirrelForestBucket::OnAddObjectComplete, Ref<SceneObject>(obj))});
  return true;
}

void SquirrelForestBucket::OnAddObjectComplete(Ref<SceneObject> obj) {
  // The thing may have been destroyed on the way; then nothing is reported as settled.
  if (!obj) return;
  if (list_ObjectPoints.empty()) {  // there is a place for each thing he keeps; this is only for safety
    OnPutObjectComplete();
    return;
  }
  const Ref<SceneObject> place = TakeRandom(list_ObjectPoints);
  // The depth changes before the last leg, so the thing already sinks in at the depth of its
  // resting place.
  obj->SetZ(place->Position().z);
  tween::MoveTo(*obj, tween::XY(place->Position()),
                {.speed = kCarrySpeed,
                 .ease = Ease::Linear,
                 .onComplete = Call(&SquirrelForestBucket::OnPutObjectComplete)});
}

}  // namespace pip
