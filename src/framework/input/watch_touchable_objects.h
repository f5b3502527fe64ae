#pragma once

#include "engine/collider.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "framework/input/touch_type.h"

namespace pip {

// One object that a TouchableObjectController watches.
struct WatchTouchableObjects {
  // Takes what the touch type needs from the object itself, never from its children.
  WatchTouchableObjects(Ref<SceneObject> object, touchType type, Ref<Component> component);

  // The owner's component behind the entry, if it is of that type.
  template <class T>
  T* SelfComponent() const {
    return dynamic_cast<T*>(selfComponent.Get());
  }

  Ref<SceneObject> selfObj;
  Ref<SolidBox> selfBoxCollider;
  Ref<Skeleton> selfSkinnedMeshRenderer;
  Ref<Sprite> selfMeshRenderer;
  touchType selfTouchType;
  Ref<Component> selfComponent;
  Vec2 pointTouchDown;  // where in the world it was last hit
};

inline WatchTouchableObjects::WatchTouchableObjects(Ref<SceneObject> object, touchType type,
                                                    Ref<Component> component)
    : selfObj(object), selfTouchType(type), selfComponent(component) {
  if (!object) return;
  if (type == touchType::touchTestBy_collider) selfBoxCollider = object->Get<SolidBox>();
  if (type == touchType::touchTestBy_skinnedmesh) selfSkinnedMeshRenderer = object->Get<Skeleton>();
  if (type == touchType::touchTestBy_mesh) selfMeshRenderer = object->Get<Sprite>();
}

}  // namespace pip
