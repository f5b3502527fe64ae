#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace pip {

// What a handle can point at: a scene object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  // False from the moment it is destroyed, although its memory lasts until the step ends.
  bool IsAlive() const { return slots_[id_.index].alive; }

 protected:
  Entity();
  void MarkDead() { slots_[id_.index].alive = false; }

 private:
  template <class T>
  friend class Ref;

  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is nobody
    bool operator==(const Id&) const = default;
  };
  struct Slot {
    std::uint32_t generation = 1;
    bool alive = false;
  };
  [[noreturn]] static void AbortOnStaleHandle();

  static inline std::vector<Slot> slots_;
  Id id_;
};

// A weak handle, and the only way to keep a scene object or component beyond the current step. It reads as
// absent once its target is destroyed, and still compares equal to other handles of that target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), id_(target ? static_cast<const Entity*>(target)->id_ : Entity::Id{}) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
      : target_(other.InMemory() ? other.target_ : nullptr), id_(other.id_) {}

  T* Get() const { return InMemory() && Entity::slots_[id_.index].alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  // These also reach a target that died in this step. Any later use stops the program.
  T& operator*() const {
    if (!InMemory()) Entity::AbortOnStaleHandle();
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  friend class Ref;

  bool InMemory() const {
    return id_.generation != 0 && Entity::slots_[id_.index].generation == id_.generation;
  }

  T* target_ = nullptr;
  Entity::Id id_;
};

}  // namespace pip
