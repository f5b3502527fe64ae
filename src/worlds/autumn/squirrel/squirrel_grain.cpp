/*
 * Turns drops of water into the flower's growth. GrowUp only raises the target, and OnStep then
 * moves the clip towards it in small steps, so a quarter takes about 125 steps to show. Twelve
 * drops bring the target to 1.
 */
#include "worlds/autumn/squirrel/squirrel_grain.h"

#include <algorithm>

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kDropsPerStep = 3;
constexpr float kStep = 0.25f;
constexpr float kCatchUpPerStep = 0.002f;
constexpr float kPlantedScale = 0.5f;
constexpr float kVanishTime = 0.5f;

}  // namespace

void SquirrelGrain::OnCreate() {
  MedicalItems::OnCreate();
  flowerAnim->Scrub(kGrowClip, 0);
}

void SquirrelGrain::Grow() { selfSprite->SetImage("grain_2"); }

void SquirrelGrain::GrowUp() {
  // Drops stop counting once the target is full, even while the flower is still catching up.
  if (isGrowUpComplete || growprogressMain >= 1) return;
  if (++growprogressAdditional < kDropsPerStep) return;
  GrainHide();
  growprogressAdditional = 0;
  growprogressMain = std::min(growprogressMain + kStep, 1.f);
  isGrow = true;
}

void SquirrelGrain::GrainHide() {
  if (isGrainHide) return;
  isGrainHide = true;
  tween::Value(Object(), kPlantedScale, 0, Ease::Linear, Call(&SquirrelGrain::SetGrainScale),
               {.time = kVanishTime, .ignoreTimeScale = true});
}

void SquirrelGrain::OnStep() {
  if (!isGrow) return;
  const float t = flowerAnim->Progress(kGrowClip);
  if (t == growprogressMain) {
    isGrow = false;
    return;
  }
  // The cap keeps the clip from passing the target, which the equality test above relies on to
  // stop.
  const float next = std::min(growprogressMain, t + kCatchUpPerStep);
  flowerAnim->Scrub(kGrowClip, next);
  if (next >= 1 && !isGrowUpComplete) {
    isGrowUpComplete = true;
    OnSquirrelGrainGrowUpComplete();
  }
}

}  // namespace pip
