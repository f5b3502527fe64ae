#pragma once

#include "engine/collider.h"
#include "framework/input/touch_type.h"

namespace pip {

// The base of whatever tests the touch against itself in every step. Presses and releases are tested apart: a
// subclass that needs them paired keeps its own state.
class touchableItem : public Component {
 public:
  using actionTouches = Callback<SceneObject&>;

  // One that is set is called in place of the virtual method.
  actionTouches OnTouchUp;
  actionTouches OnTouchUpOutside;
  actionTouches OnTouchDown;
  actionTouches OnTouchDownOutside;

  // A collider is a Collider or else a SolidBox; a sprite or skeleton is the first on or below the object.
  touchType useTouchBy = touchType::touchTestBy_none;

  bool isTouched(Vec2 screen) const;

  // Screen points: the last press on it, and the last release anywhere.
  Vec2 TouchPosition() const { return touchPosition; }
  Vec2 UnTouchPosition() const { return unTouchPosition; }

  // At the object's place, whatever its scale and rotation. All zero without a box.
  static Rect CalculateBoxColliderRect(const SolidBox* box);
  static bool MeshContains(const Rect& bounds, Vec2 point) { return bounds.Contains(point); }

  virtual void touchUp() {}
  virtual void touchDown() {}
  virtual void touchUpOutside() {}
  virtual void touchDownOutside() {}

 protected:
  void OnStep() override;

 private:
  bool IsColliderTouched(Vec2 screen) const;
  void Raise(const actionTouches& handler, void (touchableItem::*otherwise)());

  Vec2 touchPosition;
  Vec2 unTouchPosition;
};

// Whether the object's SolidBox is the first that a ray through the screen point meets.
bool IsFirstOnRay(const SceneObject& object, Vec2 screen);

}  // namespace pip
