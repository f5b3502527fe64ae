/*
 * Moves one grabbed object along with the pointer and raises the events by which the owner follows
 * the drag. OnStep first applies the pointer's movement to the present grab through Move, then
 * lets OnTouchDown pick on a press, then raises the release events. Move adds differences from
 * movePrevPosition, so an object pressed off its middle keeps that distance from the finger. A new
 * grab must therefore set movePrevPosition along with moveObject.
 */
#include "framework/motion/moving_object_controller.h"

#include <algorithm>
#include <limits>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/input/pointer.h"
#include "framework/input/touchable_item.h"

namespace pip {

namespace {

constexpr float kMoveToTime = 0.1f;
constexpr float kGlideShare = 0.1f;  // of the finger's own movement
constexpr float kNoGlide = 1e-5f;

template <class Shape>
std::vector<float> DepthsOfShapesAt(const SceneObject& object, Vec2 world) {
  std::vector<float> depths;
  for (const Shape* shape : object.GetAllInChildren<Shape>()) {
    if (touchableItem::MeshContains(shape->Bounds(), world)) depths.push_back(shape->Object().Position().z);
  }
  return depths;
}

}  // namespace

Vec3 ClampToView(Vec3 position) { return {Camera::Main().View().Clamp(position.xy()), position.z}; }

// --- The list

void MovingObjectController::AddObjectToList(Ref<SceneObject> object) {
  if (!objectGO) objectGO.emplace();
  objectGO->push_back(object);
}

void MovingObjectController::RemoveObjectFromList(Ref<SceneObject> object) {
  if (!objectGO) return;
  const auto entry = std::ranges::find(*objectGO, object);
  if (entry != objectGO->end()) objectGO->erase(entry);
}

void MovingObjectController::RemoveMoveObjectFromList() {
  // This goes first, since ReleaseGrab clears the reference that the list is searched for.
  RemoveObjectFromList(moveObject);
  ReleaseGrab();
}

// --- The grab

void MovingObjectController::SetMovingObject(Ref<SceneObject> object) {
  ReleaseGrab();
  if (!object) return;
  moveObject = object;
  script_SizeMoveObject = object->Get<objectSizeGetter>();
  moveObjectStartPosition = object->Position();
  moveObjectStartLocalPosition = object->LocalPosition();
  movePrevPosition = moveObjectStartPosition.xy();
}

void MovingObjectController::SetMovingObjectNull() {
  ReleaseGrab();
  isObjectUnderTap = false;
}

void MovingObjectController::ReleaseGrab() {
  moveObject = nullptr;
  script_SizeMoveObject = nullptr;
}

void MovingObjectController::MoveObjectTo(Vec3 localPosition) {
  if (moveObject) {
    tween::MoveTo(*moveObject, tween::XYZ(localPosition),
                  {.time = kMoveToTime,
                   .ease = Ease::Linear,
                   .local = true,
                   .onComplete = Call(&MovingObjectController::MoveComplete)});
  }
  ReleaseGrab();
}

void MovingObjectController::SetIsObjectUnderTap(bool value) {
  // The distance is measured only when the flag turns on while a sized object is grabbed: with the
  // finger at y 3 and the bottom edge at 1, there are 2 units to lift. A later grab is measured
  // only if the flag is cleared and set again.
  if (isObjectUnderTap == value) return;
  isObjectUnderTap = value;
  if (!value || !script_SizeMoveObject) return;
  objectUnderTouchDistance = std::max(0.f, movePrevPosition.y - script_SizeMoveObject->ObjectRect().Bottom());
}

void MovingObjectController::SetIsWaitForMove(bool wait, float delay) {
  Invoke(wait ? &MovingObjectController::OnSetIsWaitForMoveT : &MovingObjectController::OnSetIsWaitForMoveF,
         delay);
}

// --- The touch

bool MovingObjectController::IsTouch() const { return pointer::Present(); }

Vec2 MovingObjectController::GetCurrentTouchPosition() const { return pointer::ScreenPosition(); }

void MovingObjectController::OnStep() {
  if (!objectGO || isWaitForMove || !pointer::HasPosition()) return;
  // By moving first, the object already has the finger's last movement when MouseUp is raised.
  Move(pointer::ScreenPosition());
  if (pointer::Began()) OnTouchDown(pointer::ScreenPosition());
  if (pointer::Ended()) {
    Raise(MOVE_EVENT_TYPE::MouseUpUpdate);
    Raise(MOVE_EVENT_TYPE::MouseUp);
  }
}

void MovingObjectController::Move(Vec2 screen) {
  // Raised before the movement is worked out, so a handler that grabs or releases here changes
  // this very move.
  Raise(MOVE_EVENT_TYPE::MouseDownUpdate);
  const Vec2 finger = Camera::Main().ScreenToWorld(screen);
  const Vec2 delta = finger - movePrevPosition;
  if (!moveObject || delta == Vec2{}) return;

  const Vec3 from = moveObject->Position();
  const Vec3 to = OnMovePosition({from.xy() + delta, isUseZorderItem ? from.z : depth::kDragged});
  if (!moveObject) return;  // the hook let go

  moveObject->SetPosition(Vec3{isObjectUnderTap ? Glide(to.xy(), finger, delta) : to.xy(), to.z});
  // Records the finger, not the object: if the hook held the object at an edge while the finger
  // went 3 units past it, the object turns back as soon as the finger does.
  movePrevPosition = finger;
  Raise(MOVE_EVENT_TYPE::MouseMove);
}

Vec2 MovingObjectController::Glide(Vec2 position, Vec2 finger, Vec2 fingerDelta) {
  if (!script_SizeMoveObject || objectUnderTouchDistance < kNoGlide) return position;
  // Vertical movement lifts, whether up or down, but by no more than is left: a movement of 2 with
  // 5 left lifts 0.2 and leaves 4.8.
  const float lift = std::min(kGlideShare * std::abs(fingerDelta.y), objectUnderTouchDistance);
  objectUnderTouchDistance -= lift;
  position.y += lift;

  const float halfHeight = script_SizeMoveObject->Size().y / 2;
  // How far the bottom edge would stand above the finger. Position 4.5, half height 1, no offset
  // and a finger at 3 give 0.5, so the object goes back to 4 and the glide ends.
  const float overshoot = position.y - halfHeight + script_SizeMoveObject->Offset().y - finger.y;
  if (overshoot > 0) {
    position.y -= overshoot;
    objectUnderTouchDistance = 0;
  }
  return position;
}

void MovingObjectController::OnTouchDown(Vec2 screen) {
  const Camera& camera = Camera::Main();
  touch = {camera.ScreenToWorld(screen), camera.Position().z + Object().Position().z};

  ObjectList listed = GetListGO();
  std::erase(listed, nullptr);
  float bestDepth = std::numeric_limits<float>::max();
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& object : listed) {
    const Vec3 position = object->Position();
    for (const float hitDepth : HitDepths(*object, screen)) {
      const float distance = Distance(position, Vec3{touch.xy(), hitDepth});
      // A smaller z wins whatever the distance, which decides only between equal z. When nothing
      // is hit, an earlier grab stays as it was.
      if (position.z > bestDepth || (position.z == bestDepth && distance >= bestDistance)) continue;
      moveObject = object;
      moveObjectStartPosition = position;
      movePrevPosition = touch.xy();
      bestDepth = position.z;
      // Only the whole part is kept for the comparison: after 5.7, a hit at 5.3 loses and one at
      // 4.9 wins.
      bestDistance = std::trunc(distance);
    }
  }
  if (touchType == MOVE_TOUCH_TYPE::touchTestBy_collider) {
    for (const auto& object : listed) {
      // Boxes that HitDepths switched off must be back on before the handlers run.
      if (auto* box = object->Get<SolidBox>()) box->enabled = true;
    }
  }
  if (moveObject) script_SizeMoveObject = moveObject->Get<objectSizeGetter>();
  Raise(MOVE_EVENT_TYPE::MouseDown);
}

// The z of each place where the press meets the object.
std::vector<float> MovingObjectController::HitDepths(SceneObject& object, Vec2 screen) {
  if (!object.IsActive()) return {};
  if (touchType == MOVE_TOUCH_TYPE::touchTestBy_mesh) return DepthsOfShapesAt<Sprite>(object, touch.xy());
  if (touchType == MOVE_TOUCH_TYPE::touchTestBy_skinnedmesh)
    return DepthsOfShapesAt<Skeleton>(object, touch.xy());
  if (touchType != MOVE_TOUCH_TYPE::touchTestBy_collider || !IsFirstOnRay(object, screen)) return {};
  // Until the pick is over, so that the next ray reaches what lies behind.
  object.Get<SolidBox>()->enabled = false;
  return {touch.z};
}

void MovingObjectController::Raise(MOVE_EVENT_TYPE event) {
  if (!IsAlive()) return;  // an earlier handler of this step destroyed it
  // clang-format off
  switch (event) {
    case MOVE_EVENT_TYPE::MouseDownUpdate:   OnMouseDownUpdate(); break;
    case MOVE_EVENT_TYPE::MouseDown:         OnMouseDown(); break;
    case MOVE_EVENT_TYPE::MouseUpUpdate:     OnMouseUpUpdate(); break;
    case MOVE_EVENT_TYPE::MouseMove:         if (moveObject) OnMouseMove(); break;
    // A handler of MouseUpUpdate may already have released the grab, and then this one is not
    // called.
    case MOVE_EVENT_TYPE::MouseUp:           if (moveObject) OnMouseUp(); break;
    case MOVE_EVENT_TYPE::TweenMoveComplete: if (moveObject) OnTweenMoveComplete(); break;
  }
  // clang-format on
}

}  // namespace pip
