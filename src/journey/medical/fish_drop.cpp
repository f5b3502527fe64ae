/*
 * Drops the piece straight down at a steady speed, then tells its listener and returns it to the
 * bottle's pool.
 */
#include "journey/medical/fish_drop.h"

#include "engine/tween.h"
#include "journey/medical/medical_drops.h"

namespace pip {

namespace {

constexpr float kFallSpeed = 300;
constexpr float kGrowingShare = 0.1f;  // of the fall

}  // namespace

void FishDrop::SetScript_Parent(MedicalDrops& bottle) { script_Parent = bottle; }

void FishDrop::Fall(Vec3 fallPos) {
  const Vec3 from = Object().Position();
  // A fall of 150 straight down takes 0.5 s, and the drop is full size after 0.05 s.
  const float time = Distance(from.xy(), fallPos.xy()) / kFallSpeed;
  tween::MoveTo(Object(), {.y = fallPos.y},
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&FishDrop::OnComplete)});
  tween::ScaleTo(Object(), {.x = 1, .y = 1}, {.time = time * kGrowingShare, .ease = Ease::Linear});
}

void FishDrop::OnComplete() {
  OnDropDownComplete(*this);
  // Comes after the listener, because addDrop switches the drop off.
  if (script_Parent) script_Parent->addDrop(*this);
}

}  // namespace pip
