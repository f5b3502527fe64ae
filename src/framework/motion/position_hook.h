#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/callback.h"
#include "engine/geometry.h"

namespace pip {

// Like a Callback, but it answers: it is given the position that something is about to take, and returns the
// one to use. Unset, or once its owner is gone, it returns what it is given.
class PositionHook {
 public:
  PositionHook() = default;
  PositionHook(std::nullptr_t) {}

  // From a free function, such as ClampToView.
  template <class F>
  requires(!std::is_same_v<F, PositionHook> && std::is_invocable_r_v<Vec3, F&, Vec3>) PositionHook(F function)
      : function_(std::move(function)) {}

  // From Call(&Owner::Method), where the method takes and returns a Vec3.
  template <class F>
  PositionHook(OwnedFunction<F> owned) : owner_(owned.owner), function_(std::move(owned.function)) {}

  Vec3 operator()(Vec3 position) const {
    if (!function_ || (owner_ && !*owner_)) return position;
    const auto running = function_;
    return running(position);
  }

 private:
  std::optional<Ref<Entity>> owner_;
  std::function<Vec3(Vec3)> function_;
};

}  // namespace pip
