/*
 * Turns the runtime's counts of steps into seconds, and reads and sets the time scale.
 */
#include "engine/clock.h"

#include "engine/internal/runtime.h"

namespace pip::clocks {
namespace {

Time& Now() { return Runtime::Get().time; }
float Seconds(double steps) { return static_cast<float>(steps / kStepsPerSecond); }

}  // namespace

std::int64_t StepCount() { return Now().steps; }
float DeltaTime() { return Seconds(Now().scaleOfStep); }
// The count of game steps may hold a fraction, which is cut off: 90.5 steps read as 1.5 seconds.
float FixedTime() { return Seconds(std::floor(Now().gameSteps)); }
float RealTime() { return Seconds(static_cast<double>(Now().steps)); }
float SinceSceneLoad() { return Seconds(Now().gameSteps - Now().sceneLoadedAt); }
float TimeScale() { return Now().scale; }
void SetTimeScale(float scale) { Now().scale = std::max(scale, 0.f); }

}  // namespace pip::clocks
