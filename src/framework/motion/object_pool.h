#pragma once

#include <deque>
#include <functional>

#include "engine/scene.h"

namespace pip {

// Keeps finished objects, switched off, for the next time that one is needed. Nothing is ever destroyed.
class ObjectPool {
 public:
  // The one that has waited longest, or else a new one, which `introduce` sees first. It is switched on.
  SceneObject& Take(const Template& prefab, const std::function<void(SceneObject&)>& introduce = {}) {
    const bool isNew = spare_.empty();
    SceneObject& object = isNew ? Instantiate(prefab) : *spare_.front();
    if (!isNew) spare_.pop_front();
    if (isNew && introduce) introduce(object);
    object.SetActive(true);
    return object;
  }

  void GiveBack(SceneObject& object) {
    object.SetActive(false);
    spare_.emplace_back(object);
  }

 private:
  std::deque<Ref<SceneObject>> spare_;
};

}  // namespace pip
