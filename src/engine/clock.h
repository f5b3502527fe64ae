#pragma once

#include <cstdint>

// All time derives from the count of steps, in seconds.
namespace pip::clocks {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

std::int64_t StepCount();

// Follows the time scale.
float GameTime();
// The game time that this step covers.
float DeltaTime();
// Game time in whole steps.
float FixedTime();
// Goes on while game time is stopped.
float RealTime();
// Game time.
float SinceSceneLoad();

float TimeScale();
void SetTimeScale(float scale);

}  // namespace pip::clocks
