/*
 * Runs a sparkle as a chain of cycles. After a random first wait, OnShineComplete() puts it back
 * at its start and launches a tween, which calls OnUpdateValue() on the way and OnShineComplete()
 * again at its end. Setting isStop breaks the chain there.
 */
#include "framework/effects/magic_star.h"

#include "engine/random.h"
#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kLargestScale = 0.5f;
constexpr int kLeastRise = 15;
constexpr int kMostRise = 24;
constexpr float kLongestFirstWait = 2;
constexpr float kShortestCycle = 2;
constexpr float kLongestCycle = 3;
constexpr int kFastestTurn = 25;  // seconds
constexpr int kSlowestTurn = 34;

}  // namespace

void MagicStar::OnStart() { moveUp = static_cast<float>(RandomInt(kLeastRise, kMostRise + 1)); }

void MagicStar::OnStartShine() {
  OnUpdateValue(0);
  Invoke(&MagicStar::OnShineComplete, RandomReal(0, kLongestFirstWait));
}

void MagicStar::OnShineComplete() {
  SceneObject& sparkle = selfSprite->Object();
  sparkle.SetLocalPosition(selfStartPos);
  OnUpdateValue(0);
  // Checked after the reset, so a stopped sparkle rests at its starting place.
  if (isStop) return;
  tween::Value(
      sparkle, 0, 1, Ease::Linear, Call(&MagicStar::OnUpdateValue),
      {.time = RandomReal(kShortestCycle, kLongestCycle), .onComplete = Call(&MagicStar::OnShineComplete)});
  tween::RotateBy(sparkle, 1,
                  {.time = static_cast<float>(RandomInt(kFastestTurn, kSlowestTurn + 1)),
                   .ease = Ease::Linear,
                   .loop = Loop::Repeat});
}

void MagicStar::OnUpdateValue(float val) {
  SceneObject& sparkle = selfSprite->Object();
  Vec3 position = sparkle.LocalPosition();
  // Measured from the start, not added to the last height, so errors cannot pile up: with a rise
  // of 20, a value of 0.25 gives 5 above it.
  position.y = selfStartPos.y + moveUp * val;
  sparkle.SetLocalPosition(position);

  const float swell = ThereAndBack(val);
  selfSprite->scale = Vec2{swell, swell} * kLargestScale;
  selfSprite->colour = Colour::White(swell);
}

}  // namespace pip
