#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace pip {

class Renderer;
class Skeleton;
class SolidBox;

// Owns the objects and components, and leads them through their lives.
class Stage {
 public:
  SceneObject& NewObject(std::string name);
  Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
  // Runs `build`, and only then the creation steps of all that it made.
  void Build(const std::function<void()>& build);
  // Runs the creation and enable steps that are due at and below an object.
  void Wake(SceneObject& object);
  void Destroy(SceneObject& object);
  void Destroy(Component& component);

  // Replaces all that is not kept across scenes with a camera and what `build` makes.
  void Open(const std::function<void()>& build);
  void Close();

  void RunStarts();
  void StepComponents();
  void StepSkeletons(float seconds);
  void RaiseTriggers();
  void ChangeSceneIfAsked();
  void FreeDead();
  void Draw(DrawList& list) const;

  std::vector<SceneObject*> Roots() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  const std::vector<SolidBox*>& SolidBoxes() const { return solidBoxes_; }
  Camera& MainCamera() const { return *camera_; }

  std::map<std::string, std::function<void()>> sceneBuilders;
  std::string currentScene;
  std::optional<std::string> nextScene;
  std::string heldScene;
  std::shared_ptr<scenes::HeldLoad> heldLoad;

 private:
  void Wake(Component& component);
  void Start(Component& component);
  void StartFromRootDown(SceneObject* object);
  void RaiseEntry(Collider& trigger, Collider& visitor);

  // All in order of creation.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Renderer*> renderers_;
  std::vector<Skeleton*> skeletons_;
  std::vector<Collider*> colliders_;
  std::vector<SolidBox*> solidBoxes_;
  std::vector<Component*> awaitingStart_;
  Ref<Camera> camera_;
  int buildsUnderWay_ = 0;
  bool anyDead_ = false;
};

}  // namespace pip
