/*
 * Tests each press and release against the watched entries and calls one callback for the outcome.
 * TestList rebuilds the touched list before the callback runs, so a handler can read there what
 * was hit. The list holds copies, which stay when the handler removes an entry from the watched
 * ones.
 */
#include "framework/input/touchable_object_controller.h"

#include <algorithm>
#include <optional>

#include "engine/camera.h"
#include "framework/input/pointer.h"
#include "framework/input/touchable_item.h"

namespace pip {

namespace {

// The world box around what the entry is hit by, while that exists.
std::optional<Rect> BoundsOf(const WatchTouchableObjects& entry) {
  if (entry.selfBoxCollider) return entry.selfBoxCollider->Bounds();
  if (entry.selfMeshRenderer) return entry.selfMeshRenderer->Bounds();
  if (entry.selfSkinnedMeshRenderer) return entry.selfSkinnedMeshRenderer->Bounds();
  return std::nullopt;
}

bool IsHit(const WatchTouchableObjects& entry, Vec2 screen, Vec2 world) {
  // Entries of destroyed objects stay in the list until the owner removes them, and are passed
  // over here.
  if (!entry.selfObj || !entry.selfObj->IsActive()) return false;
  if (entry.selfTouchType == touchType::touchTestBy_collider) return IsFirstOnRay(*entry.selfObj, screen);
  const auto bounds = BoundsOf(entry);
  return bounds && bounds->Contains(world);
}

}  // namespace

void TouchableObjectController::RemoveWatchObject(Ref<SceneObject> object) {
  const auto entry = std::ranges::find(list_objects, object, &WatchTouchableObjects::selfObj);
  if (entry != list_objects.end()) list_objects.erase(entry);
}

SceneObject* TouchableObjectController::FirstTouched() const {
  return list_touched_objects.empty() ? nullptr : list_touched_objects.front().selfObj.Get();
}

void TouchableObjectController::OnStep() {
  if (pointer::Began()) (TestList(pointer::ScreenPosition()) ? OnTouchDown : OnTouchDownOutside)();
  if (pointer::Ended() && IsAlive()) (TestList(pointer::ScreenPosition()) ? OnTouchUp : OnTouchUpOutside)();
}

bool TouchableObjectController::TestList(Vec2 screen) {
  const Vec2 world = Camera::Main().ScreenToWorld(screen);
  list_touched_objects.clear();
  for (WatchTouchableObjects& entry : list_objects) {
    if (!IsHit(entry, screen, world)) continue;
    // Written to the watched entry before it is copied, so that both carry the point. A release
    // writes it too.
    entry.pointTouchDown = world;
    list_touched_objects.push_back(entry);
  }
  if (list_touched_objects.empty()) return false;
  if (touchObjectReturn == TOUCH_OBJECT_RETURN::all) return true;

  const auto rank = [&](const WatchTouchableObjects& entry) {
    // The smallest rank wins, so a smaller z is further in front.
    if (touchObjectReturn == TOUCH_OBJECT_RETURN::z_order_front) return entry.selfObj->Position().z;
    return Distance(world, BoundsOf(entry).value_or(Rect{}).Centre());
  };
  // The braces copy the winner before the old contents go, which matters because it lies in this
  // same list.
  list_touched_objects = {*std::ranges::min_element(list_touched_objects, {}, rank)};
  return true;
}

}  // namespace pip
