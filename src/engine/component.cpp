/*
 * Passes destruction to the stage, and timed calls and routines to the scheduler, together with
 * the component that asked.
 */
#include "engine/component.h"

#include "engine/internal/runtime.h"

namespace pip {

void Component::Destroy() { TheStage().Destroy(*this); }

void Component::Schedule(const MethodKey& key, Callback<> call, float delay, float interval) {
  // Invoke passes an interval of 0, InvokeRepeating its own.
  Runtime::Get().scheduler.Schedule(*this, key, std::move(call), delay, interval);
}

void Component::Cancel(const MethodKey& key) { Runtime::Get().scheduler.Cancel(*this, key); }

void Component::StartRoutine(std::function<bool()> resume) {
  Runtime::Get().scheduler.StartRoutine(*this, std::move(resume));
}

}  // namespace pip
