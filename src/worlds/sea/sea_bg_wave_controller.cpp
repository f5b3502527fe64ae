/*
 * Runs in cycles: StartWave puts the wave back, draws a new time and depth, and starts a move and
 * a fade of equal length. The end of the move calls StartWave again.
 */
#include "worlds/sea/sea_bg_wave_controller.h"

#include "engine/random.h"
#include "engine/tween.h"

namespace pip {
namespace {

constexpr int kShortestDrift = 4;
constexpr int kLongestDrift = 6;
constexpr int kLeastDepth = 40;
constexpr int kGreatestDepth = 49;

}  // namespace

void SeaBgWaveController::OnStart() {
  // Taken once; a cycle that began where the last one ended would carry the wave ever lower.
  startPos = Object().LocalPosition();
  StartWave();
}

void SeaBgWaveController::StartWave() {
  Object().SetLocalPosition(startPos);
  selfSprite->colour = Colour::White(0);
  // The upper bound is exclusive, hence the + 1: 4, 5 or 6 seconds.
  const float time = RandomInt(kShortestDrift, kLongestDrift + 1);
  const float depth = RandomInt(kLeastDepth, kGreatestDepth + 1);
  tween::MoveTo(Object(), {.y = startPos.y - depth},
                {.time = time,
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = Call(&SeaBgWaveController::StartWave)});
  tween::Value(Object(), 0, 1, Ease::Linear, Call(&SeaBgWaveController::OnColorUpdate), {.time = time});
}

// Clear at both ends, so the jump back to the start is not seen.
void SeaBgWaveController::OnColorUpdate(float val) { selfSprite->colour = Colour::White(ThereAndBack(val)); }

}  // namespace pip
