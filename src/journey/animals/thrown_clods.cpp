/*
 * Paces a shovel's throws by the fixed clock and runs each clod's flight, which ends at scale
 * zero, so a clod must pass through RestClod before it can be seen again.
 */
#include "journey/animals/thrown_clods.h"

#include "engine/clock.h"
#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kInterval = 0.25f;
constexpr float kFlightTime = 1;

}  // namespace

bool ClodThrows::IsDue() {
  const float now = clocks::FixedTime();
  if (now - last_ < kInterval) return false;
  // Counted from this throw, not from when it fell due, so a late call is not followed by a burst.
  last_ = now;
  return true;
}

Vec2 ClodThrows::NextThrow() {
  const Vec2 by = throw_;
  throw_.x = -throw_.x;
  return by;
}

void FlyClod(SceneObject& clod, Vec2 by, Callback<> onLanded) {
  tween::MoveBy(clod, tween::XY(by),
                {.time = kFlightTime, .ease = Ease::Linear, .onComplete = std::move(onLanded)});
  tween::ScaleTo(clod, {.x = 0, .y = 0}, {.time = kFlightTime, .ease = Ease::Linear});
}

void RestClod(SceneObject& clod) {
  // Stops the shrinking first, or it could overwrite the scale restored below.
  tween::Stop(clod);
  clod.SetActive(false);
  clod.SetLocalScale({1, 1, 1});
}

}  // namespace pip
