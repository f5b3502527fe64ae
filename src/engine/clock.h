#pragma once

#include <cstdint>

// All time derives from the count of steps, in seconds.
namespace pip::clocks {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

std::int64_t StepCount();

// Game time, which follows the time scale, in whole steps.
float FixedTime();
// The game time that this step covers.
float DeltaTime();
// Goes on while game time is stopped.
float RealTime();
// In game time.
float SinceSceneLoad();

float TimeScale();
void SetTimeScale(float scale);

}  // namespace pip::clocks
