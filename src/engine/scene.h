#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace pip {

// Puts an object together on the empty root that it is given: components, children and their fields.
// To build one inside another, call it on a child.
using Template = std::function<void(SceneObject& root)>;

// An empty root object of the current scene.
SceneObject& NewObject(std::string name, Vec3 position = {});

// Builds a template whole, then runs its creation and enable steps. Its start steps come later.
SceneObject& Instantiate(const Template& build);

// The same, giving the root's component of that type, which must exist.
template <class T>
T& Instantiate(const Template& build) {
  return *Ref<T>(Instantiate(build).Get<T>());
}

// Builds a template only to look at it. None of its steps run, and it is gone afterwards.
void Inspect(const Template& build, const std::function<void(SceneObject& root)>& look);

// The objects without a parent, active or not, in order of creation.
std::vector<SceneObject*> RootObjects();

// Every component of the run in order of creation, those destroyed in this step included.
const std::vector<std::unique_ptr<Component>>& AllComponents();

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
  std::vector<T*> found;
  for (const auto& component : AllComponents()) {
    if (!component->IsAlive() || (search == Search::ActiveOnly && !component->Object().IsActive())) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
T* Find(Search search = Search::ActiveOnly) {
  const auto found = FindAll<T>(search);
  return found.empty() ? nullptr : found.front();
}

namespace scenes {

// `build` makes the scene's objects with NewObject. The main camera is there already.
void Register(const std::string& name, std::function<void()> build);

// Replaces the current scene at the end of this step, or of the next when called between steps.
// An unknown name is logged as an error.
void Load(const std::string& name);

// A load that waits to be let in.
struct HeldLoad {
  static constexpr float kHeldProgress = 0.9f;

  float progress = 0;  // stops at kHeldProgress until activation is allowed
  bool allowActivation = false;
};
std::shared_ptr<HeldLoad> LoadHeldBack(const std::string& name);

// Empty before the first load.
const std::string& Current();

}  // namespace scenes

}  // namespace pip
