#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/handle.h"

namespace pip {

// An event's one handler. Calling it does nothing while it is unset or once its owner is destroyed, and the
// handler may clear or replace it while it runs. Components make theirs with Component::Call.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // Without an owner: for free functions and tests.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
      Callback(F function)
      : function_(std::move(function)) {}

  Callback(Ref<Entity> owner, std::function<void(Args...)> function)
      : owner_(owner), function_(std::move(function)) {}

  explicit operator bool() const { return function_ && (!owner_ || *owner_); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function_;
    running(std::forward<Args>(args)...);
  }

 private:
  std::optional<Ref<Entity>> owner_;
  std::function<void(Args...)> function_;
};

// A function tied to its owner, which becomes whichever Callback it is stored in.
template <class F>
struct OwnedFunction {
  Ref<Entity> owner;
  F function;

  template <class... Args>
  operator Callback<Args...>() const {
    return Callback<Args...>(owner, function);
  }
};

}  // namespace pip
