#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/callback.h"
#include "engine/handle.h"

namespace pip {

class Collider;
class SceneObject;

// A piece of behaviour on a scene object, made with SceneObject::Add. Its constructor only sets fields.
class Component : public Entity {
 public:
  SceneObject& Object() const { return *object_; }

  // Takes it off its object, with its invocations and routines. Destroying twice is harmless.
  void Destroy();

  // A handler that holds this component weakly: Call(&Bag::OnShown), Call(&Menu::OnShown, Ref(button)) with
  // leading arguments bound, or Call([this] { ... }). Of a method's overloads it takes the one without
  // arguments.
  template <class T, class R>
  auto Call(R (T::*method)()) {
    return Call([self = static_cast<T*>(this), method] { (self->*method)(); });
  }
  template <class T, class R, class First, class... Rest, class... Bound>
  auto Call(R (T::*method)(First, Rest...), Bound... bound) {
    return Call([self = static_cast<T*>(this), method, bound...](auto&&... args) {
      return (self->*method)(bound..., std::forward<decltype(args)>(args)...);
    });
  }
  template <class F>
  requires std::is_class_v<F> OwnedFunction<F> Call(F function) {
    return {Ref<Entity>(this), std::move(function)};
  }

  // Calls a method after a delay in game time, in the next step at the earliest. Invocations are never
  // merged, run in the order asked when due together, and go on while the object is inactive.
  template <class T, class R>
  void Invoke(R (T::*method)(), float delay) {
    Schedule(KeyOf(method), Call(method), delay, 0);
  }
  template <class T, class R>
  void InvokeRepeating(R (T::*method)(), float delay, float interval) {
    Schedule(KeyOf(method), Call(method), delay, interval);
  }
  template <class T, class R>
  void CancelInvoke(R (T::*method)()) {
    Cancel(KeyOf(method));
  }

  // Runs `resume` now and then once in each later step, whatever the time scale, until it returns true.
  void StartRoutine(std::function<bool()> resume);

 protected:
  Component() = default;

  // Once, when its whole scene or template is built and its object is first active.
  virtual void OnCreate() {}
  // After OnCreate, and each time the object becomes active again.
  virtual void OnEnable() {}
  // Once, after whoever made the object has placed it, and before it is first stepped or drawn.
  virtual void OnStart() {}
  // Every step while the object is active, in order of creation.
  virtual void OnStep() {}
  // `other` entered a collider on this object or below it.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnMessage(std::string_view /*message*/) {}
  // Only after OnCreate. Handles to what is being destroyed already read as absent.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Stage;
  friend class Scheduler;

  using MethodKey = std::array<char, sizeof(void (Component::*)())>;
  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, key.size());
    return key;
  }
  void Schedule(const MethodKey& key, Callback<> call, float delay, float interval);
  void Cancel(const MethodKey& key);

  SceneObject* object_ = nullptr;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

}  // namespace pip
