/*
 * Runs delayed calls and resumable routines in the order in which they were asked for. Clearing an
 * entry's owner ends it, and the sweep that closes Step does the erasing, so indexes hold while
 * callbacks schedule or cancel.
 */
#include "engine/internal/scheduler.h"

#include "engine/clock.h"
#include "engine/internal/runtime.h"

namespace pip {
namespace {

double Now() { return Runtime::Get().time.gameSteps / clocks::kStepsPerSecond; }

}  // namespace

void Scheduler::Schedule(Component& owner, const Key& key, Callback<> call, float delay, float interval) {
  invocations_.push_back({owner, key, std::move(call), Now() + delay, interval, clocks::StepCount()});
}

void Scheduler::Cancel(const Component& owner, const Key& key) {
  for (Invocation& entry : invocations_) {
    if (entry.owner.Get() == &owner && entry.key == key) entry.owner = nullptr;
  }
}

void Scheduler::StartRoutine(Component& owner, std::function<bool()> resume) {
  // The first stretch runs at once. A result of true means finished, so such a routine is not
  // kept.
  if (owner.IsAlive() && !resume()) routines_.push_back({owner, std::move(resume), clocks::StepCount()});
}

void Scheduler::Step() {
  const std::int64_t step = clocks::StepCount();
  const double now = Now() + kTimeTolerance;
  for (std::size_t i = 0; clocks::DeltaTime() > 0 && i < invocations_.size(); ++i) {
    Invocation& entry = invocations_[i];
    if (!entry.owner || entry.askedInStep == step || entry.due > now) continue;
    if (entry.interval > 0) {
      // Counting on from the due time, not from now, keeps lateness from adding up.
      entry.due += entry.interval;
    } else {
      // Ended before its call, so the callback can schedule the same key anew.
      entry.owner = nullptr;
    }
    entry.call();
  }
  // Unlike invocations, routines go on while game time stands still.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    Routine& routine = routines_[i];
    if (routine.owner && routine.startedInStep != step && routine.resume()) routine.owner = nullptr;
  }
  std::erase_if(invocations_, [](const Invocation& entry) { return !entry.owner; });
  std::erase_if(routines_, [](const Routine& routine) { return !routine.owner; });
}

}  // namespace pip
