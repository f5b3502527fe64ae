#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/component.h"

namespace pip {

// Delayed invocations and stepped routines.
class Scheduler {
 public:
  using Key = Component::MethodKey;

  // An interval above 0 repeats.
  void Schedule(Component& owner, const Key& key, Callback<> call, float delay, float interval);
  void Cancel(const Component& owner, const Key& key);
  void StartRoutine(Component& owner, std::function<bool()> resume);

  void Step();

 private:
  struct Invocation {
    Ref<Component> owner;  // cleared once it is over
    Key key;
    Callback<> call;
    double due;  // game time
    float interval;
    std::int64_t askedInStep;
  };
  struct Routine {
    Ref<Component> owner;
    std::function<bool()> resume;
    std::int64_t startedInStep;
  };

  // Deques keep an entry in place while its own callback appends others.
  std::deque<Invocation> invocations_;
  std::deque<Routine> routines_;
};

}  // namespace pip
