#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/clock.h"

namespace pip {

// Says when the game's steps fall due, whatever the display's rate.
class StepTimer {
 public:
  using Clock = std::chrono::steady_clock;

  // After a longer stall the lost time is given up, so that the game never races to make it good.
  static constexpr int kMostStepsAtOnce = 6;

  explicit StepTimer(Clock::time_point start) : next_(start) {}

  Clock::time_point NextStep() const { return next_; }

  int TakeDueSteps(Clock::time_point now) {
    if (now < next_) return 0;
    const std::int64_t due = (now - next_) / kPeriod + 1;
    next_ += due * kPeriod;
    return static_cast<int>(std::min<std::int64_t>(due, kMostStepsAtOnce));
  }

 private:
  static constexpr auto kPeriod = Clock::duration(std::chrono::seconds(1)) / clocks::kStepsPerSecond;

  Clock::time_point next_;
};

}  // namespace pip
