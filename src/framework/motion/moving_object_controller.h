#pragma once

#include <optional>
#include <vector>

#include "framework/input/touch_type.h"
#include "framework/motion/object_size_getter.h"
#include "framework/motion/position_hook.h"
#include "framework/stage/depth.h"

namespace pip {

using MOVE_TOUCH_TYPE = touchType;

enum class MOVE_EVENT_TYPE {
  MouseUp,
  MouseDown,
  MouseMove,
  TweenMoveComplete,
  MouseDownUpdate,
  MouseUpUpdate
};

// The nearest position that the camera shows; z stays.
Vec3 ClampToView(Vec3 position);

// Drag and drop. A press grabs the front-most listed object under it, and of those the nearest, which then
// follows the pointer. It never lets go by itself, not even when the finger lifts: the owner decides what a
// drop means and then releases the grab.
class MovingObjectController : public Component {
 public:
  using actionController = Callback<>;
  using actionMovePosition = PositionHook;
  using ObjectList = std::vector<Ref<SceneObject>>;

  // Sprites and skeletons count on and below a listed object; a collider is its own SolidBox.
  MOVE_TOUCH_TYPE touchType = MOVE_TOUCH_TYPE::touchTestBy_none;
  bool isUseZorderItem = false;  // a dragged object keeps its z
  bool isWaitForMove = false;    // paused: nothing moves and nothing is raised

  // In their order within a step.
  actionController OnMouseDownUpdate;  // every step with a finger down; with a mouse, every step
  actionMovePosition OnMovePosition;   // may replace the position that the grabbed object is about to take
  actionController OnMouseMove;        // the grabbed object has moved
  actionController OnMouseDown;        // every press, after the pick, whether or not it took anything
  actionController OnMouseUpUpdate;    // every release
  actionController OnMouseUp;          // a release while something is grabbed
  actionController OnTweenMoveComplete;

  // --- The list. Before the first object, and after RemoveAllObjectFromList, there is none and the
  // controller is idle; an empty list still raises events.

  void AddObjectToList(Ref<SceneObject> object);
  // Its first entry. The grab stays.
  void RemoveObjectFromList(Ref<SceneObject> object);
  // Also releases the grab.
  void RemoveMoveObjectFromList();
  // The grab stays.
  void RemoveAllObjectFromList() { objectGO.reset(); }
  int GetObjectGOCount() const { return objectGO ? static_cast<int>(objectGO->size()) : 0; }
  // A copy, which may hold destroyed objects.
  ObjectList GetListGO() const { return objectGO.value_or(ObjectList()); }
  void SetListGO(std::optional<ObjectList> list) { objectGO = std::move(list); }

  // --- The grab

  SceneObject* GetMoveObject() const { return moveObject.Get(); }
  // Where in the world it was grabbed.
  Vec3 GetMoveObjectStartPosition() const { return moveObjectStartPosition; }
  // Recorded by SetMovingObject alone.
  Vec3 GetMoveObjectStartLocalPosition() const { return moveObjectStartLocalPosition; }
  // The next move puts the object's position right under the pointer.
  void SetMovingObject(Ref<SceneObject> object);
  void SetMovingObjectNull();
  // Tweens the grabbed object to a local position, and releases it at once.
  void MoveObjectTo(Vec3 localPosition);

  // While set, a grabbed object with a size getter slides up as it is dragged, until the finger is at its
  // bottom edge and no longer hides it.
  bool IsObjectUnderTap() const { return isObjectUnderTap; }
  void SetIsObjectUnderTap(bool value);

  void SetIsWaitForMove(bool wait) { isWaitForMove = wait; }
  // After a delay in game time. Earlier requests still come.
  void SetIsWaitForMove(bool wait, float delay);

  // --- The touch

  // Picks as a press at that screen point does, and raises OnMouseDown.
  void OnTouchDown(Vec2 screen);
  bool IsTouch() const;
  // A screen point.
  Vec2 GetCurrentTouchPosition() const;
  // The last press, in the world.
  Vec3 GetTouchPosition() const { return {touch.xy(), depth::kDragged}; }

 private:
  void OnStep() override;
  void Move(Vec2 screen);
  Vec2 Glide(Vec2 position, Vec2 finger, Vec2 fingerDelta);
  std::vector<float> HitDepths(SceneObject& object, Vec2 screen);
  void Raise(MOVE_EVENT_TYPE event);
  void ReleaseGrab();
  void MoveComplete() { Raise(MOVE_EVENT_TYPE::TweenMoveComplete); }
  void OnSetIsWaitForMoveT() { isWaitForMove = true; }
  void OnSetIsWaitForMoveF() { isWaitForMove = false; }

  std::optional<ObjectList> objectGO;
  bool isObjectUnderTap = false;
  float objectUnderTouchDistance = 0;  // how far the glide has still to lift
  Vec2 movePrevPosition;               // the pointer at the last move or press
  Vec3 moveObjectStartPosition;
  Vec3 moveObjectStartLocalPosition;
  Ref<SceneObject> moveObject;
  Ref<objectSizeGetter> script_SizeMoveObject;
  Vec3 touch;
};

}  // namespace pip
