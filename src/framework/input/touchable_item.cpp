/*
 * Tests the pointer's press and then its release against one object in each step, so a click
 * within one step reports both. isTouched picks the test by useTouchBy, and Raise passes the
 * outcome to the callback that is set or else to the virtual method.
 */
#include "framework/input/touchable_item.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "framework/input/pointer.h"

namespace pip {

void touchableItem::OnStep() {
  if (pointer::Began()) {
    if (isTouched(pointer::ScreenPosition())) {
      touchPosition = pointer::ScreenPosition();
      Raise(OnTouchDown, &touchableItem::touchDown);
    } else {
      Raise(OnTouchDownOutside, &touchableItem::touchDownOutside);
    }
  }
  // A handler of the press may have destroyed this component, and then the release is not
  // reported.
  if (pointer::Ended() && IsAlive()) {
    unTouchPosition = pointer::ScreenPosition();
    if (isTouched(unTouchPosition)) {
      Raise(OnTouchUp, &touchableItem::touchUp);
    } else {
      Raise(OnTouchUpOutside, &touchableItem::touchUpOutside);
    }
  }
}

void touchableItem::Raise(const actionTouches& handler, void (touchableItem::*otherwise)()) {
  if (handler) {
    handler(Object());
  } else {
    (this->*otherwise)();
  }
}

bool touchableItem::isTouched(Vec2 screen) const {
  if (!Object().IsActive()) return false;
  if (useTouchBy == touchType::touchTestBy_collider) return IsColliderTouched(screen);

  const Renderer* renderer = nullptr;
  if (useTouchBy == touchType::touchTestBy_mesh) renderer = Object().GetInChildren<Sprite>();
  if (useTouchBy == touchType::touchTestBy_skinnedmesh) renderer = Object().GetInChildren<Skeleton>();
  // The touch types without a branch above leave the renderer null and so never hit.
  return renderer && MeshContains(renderer->Bounds(), Camera::Main().ScreenToWorld(screen));
}

bool touchableItem::IsColliderTouched(Vec2 screen) const {
  const auto* own = Object().Get<Collider>();
  if (!own) return IsFirstOnRay(Object(), screen);

  const Vec2 world = Camera::Main().ScreenToWorld(screen);
  // While a pop-up has stopped the game, nothing in front can take the touch away.
  if (clocks::TimeScale() == 0) return own->enabled && own->Bounds().Contains(world);
  const Collider* front = ColliderAt(world);
  return front && &front->Object() == &Object();
}

Rect touchableItem::CalculateBoxColliderRect(const SolidBox* box) {
  // A box on an object at (3, 1) with centre (0, 2) and size (4, 2) spans x from 1 to 5 and y from
  // 2 to 4.
  return box ? Rect::Around(box->Object().Position().xy() + box->centre, box->size) : Rect{};
}

bool IsFirstOnRay(const SceneObject& object, Vec2 screen) {
  const SolidBox* first = CastRay(screen);
  return first && &first->Object() == &object;
}

}  // namespace pip
