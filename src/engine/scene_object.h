#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace pip {

enum class Search { ActiveOnly, WithInactive };

// A node of the scene: a transform, children and components. Made with NewObject, Instantiate or AddChild.
class SceneObject final : public Entity {
 public:
  std::string name;
  std::string tag;

  // Takes its children, components, tweens, routines and invocations with it. Destroying twice is harmless.
  void Destroy();

  // Creation and enable steps that activation brings about run inside the call.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Alive and switched on, as are all its ancestors.
  bool IsActive() const { return active_; }

  // --- Hierarchy

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
  // Keeps the world position, rotation and scale. Itself, or one of its descendants, is ignored.
  void SetParent(SceneObject* parent);
  void SetParent(SceneObject& parent) { SetParent(&parent); }
  // It stays when scenes change. For root objects.
  void KeepAcrossScenes() { kept_ = true; }

  // --- Transform. Depth adds up along the hierarchy and ignores scale; a negative x scale mirrors.

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);  // keeps z
  void SetZ(float z);
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }

  // Degrees anticlockwise about z as seen on the screen, in [0, 360).
  float Rotation() const;
  void SetRotation(float degrees);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = WrapDegrees(degrees); }
  // Turns it anticlockwise about a point of the world, carrying it round as a rigid body: keeps z.
  void RotateAround(Vec2 point, float degrees);

  Vec3 WorldScale() const;
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  void Mirror() { scale_.x = -scale_.x; }

  Affine LocalToWorld() const;

  // --- Components

  // On an active object of a running scene its creation step runs inside the call; while a scene or template
  // is being built, it waits for the end of the build.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    AppendTo(found);
    return found;
  }

  // On this object, whether or not it is active, and below it: parents first, children in order.
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    for (const SceneObject* object : Subtree(search)) object->AppendTo(found);
    return found;
  }

  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    const auto found = GetAllInChildren<T>(search);
    return found.empty() ? nullptr : found.front();
  }

  // This object and those below it, in the same order.
  std::vector<SceneObject*> Subtree(Search search = Search::ActiveOnly) const;

  // Reaches OnMessage of each of its components, if the object is active.
  void SendMessage(std::string_view message);

 private:
  friend class Component;
  friend class Stage;

  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  template <class T>
  void AppendTo(std::vector<T*>& found) const {
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
  }
  Component& Attach(std::unique_ptr<Component> component);
  void Link(SceneObject* parent);
  void RefreshActive();
  float Handedness() const;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<Component*> components_;
  Vec3 position_;
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
  bool activeSelf_ = true;
  bool active_ = true;
  bool kept_ = false;
};

}  // namespace pip
