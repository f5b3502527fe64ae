/*
 * Draws a depth of 20 to 29 and a time of 3 to 6 seconds once, then leaves the surf to one looping
 * tween, which needs no further calls.
 */
#include "worlds/sea/sea_bg_wave_white_controller.h"

#include "engine/random.h"
#include "engine/tween.h"

namespace pip {
namespace {

constexpr int kLeastDepth = 20;
constexpr int kGreatestDepth = 29;
constexpr int kShortestWash = 3;
constexpr int kLongestWash = 6;

}  // namespace

void SeaBgWaveWhiteController::OnStart() {
  const float depth = RandomInt(kLeastDepth, kGreatestDepth + 1);
  const float time = RandomInt(kShortestWash, kLongestWash + 1);
  tween::MoveTo(Object(), {.y = Object().LocalPosition().y - depth},
                {.time = time, .ease = Ease::InOutSine, .loop = Loop::PingPong, .local = true});
}

}  // namespace pip
