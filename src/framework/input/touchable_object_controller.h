#pragma once

#include <vector>

#include "framework/input/watch_touchable_objects.h"

namespace pip {

// Reports presses and releases on the objects that its owner registers. With none, each one is outside.
class TouchableObjectController : public Component {
 public:
  // Which hits the touched list keeps. Of equals, the one registered first.
  enum class TOUCH_OBJECT_RETURN { all, z_order_front, distance_min };
  using actionOnTouchAction = Callback<>;

  actionOnTouchAction OnTouchDown;
  actionOnTouchAction OnTouchUp;
  actionOnTouchAction OnTouchUpOutside;
  actionOnTouchAction OnTouchDownOutside;

  touchType useTouchBy = touchType::touchTestBy_none;  // for entries that name none; colliders are SolidBoxes
  TOUCH_OBJECT_RETURN touchObjectReturn = TOUCH_OBJECT_RETURN::all;
  std::vector<WatchTouchableObjects> list_objects;

  void AddWatchObject(Ref<SceneObject> object, Ref<Component> component, touchType type) {
    list_objects.emplace_back(object, type, component);
  }
  void AddWatchObject(Ref<SceneObject> object, Ref<Component> component = {}) {
    AddWatchObject(object, component, useTouchBy);
  }
  void AddWatchObject(Ref<SceneObject> object, touchType type) { AddWatchObject(object, {}, type); }
  // Its first entry only.
  void RemoveWatchObject(Ref<SceneObject> object);
  void RemoveAllWatchObject() { list_objects.clear(); }

  // What the latest press or release hit, and the first of those objects or none.
  const std::vector<WatchTouchableObjects>& List_touched_objects() const { return list_touched_objects; }
  SceneObject* FirstTouched() const;

 private:
  void OnStep() override;
  bool TestList(Vec2 screen);

  std::vector<WatchTouchableObjects> list_touched_objects;
};

}  // namespace pip
