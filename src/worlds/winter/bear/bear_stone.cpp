/*
 * Handles one stone and its glow: the stone rises, is matched to a spot when let go, and the glow
 * pulses on it or on a spot. The stones may share spot objects, so a spot that one of them
 * destroys leaves a null in the others' lists, which is swept out before the list is used. PutDown
 * makes the glow a child of a spot, so PutUp has to bring it back before CheckPosition can destroy
 * that spot.
 */
#include "worlds/winter/bear/bear_stone.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/tween.h"
#include "worlds/winter/bear/bear_rise.h"

namespace pip {

namespace {

constexpr float kPulseTime = 1;
constexpr float kPulseAlpha = 0.5f;
constexpr Vec3 kGlowBehind{0, 0, 0.01f};

}  // namespace

// The template builds the stone switched off; it first starts as it rises.
void BearStone::OnStart() { spriteHelp->colour = Colour::White(0); }

void BearStone::Show(float delay) { RiseIntoPlace(*selfSprite, delay, Call(&BearStone::OnShown)); }

bool BearStone::CheckPosition() {
  std::erase_if(list_PositionsGO, [](const Ref<SceneObject>& spot) { return !spot; });
  const Vec2 at = Object().Position().xy();
  SceneObject* best = nullptr;
  float bestDistance = 0;
  for (const auto& spot : list_PositionsGO) {
    const Vec2 gap = spot->Position().xy() - at;
    // The reach is a square, not a circle: a gap of 49 by 49 passes, though it is about 69 away,
    // while 50 by 0 fails.
    if (std::abs(gap.x) >= kReach || std::abs(gap.y) >= kReach) continue;
    const float distance = Distance(spot->Position().xy(), at);
    if (!best || distance < bestDistance) best = spot.Get(), bestDistance = distance;
  }
  if (!best) return false;
  Object().SetPosition(best->Position());
  std::erase_if(list_PositionsGO, [best](const Ref<SceneObject>& spot) { return spot.Get() == best; });
  best->Destroy();
  return true;
}

void BearStone::PutUp() {
  SceneObject& glow = spriteHelp->Object();
  glow.SetParent(Object());
  glow.SetLocalPosition(kGlowBehind);
}

void BearStone::PutDown() {
  std::erase_if(list_PositionsGO, [](const Ref<SceneObject>& spot) { return !spot; });
  if (list_PositionsGO.empty()) return;
  SceneObject& spot = *list_PositionsGO[RandomIndex(list_PositionsGO)];
  SceneObject& glow = spriteHelp->Object();
  glow.SetParent(spot);
  glow.SetPosition(spot.Position() + kGlowBehind);
}

void BearStone::ShowHelpStart() {
  tween::Value(Object(), 0, kPulseAlpha, Ease::Linear, Call(&BearStone::OnColorUpdate),
               {.time = kPulseTime, .loop = Loop::PingPong});
}

void BearStone::ShowHelpEnd() {
  spriteHelp->colour = Colour::White(0);
  // Only the pulse is stopped, so a stone still rising goes on to its place.
  tween::Stop(Object(), tween::Kind::Value);
}

void BearStone::OnColorUpdate(float alpha) { spriteHelp->colour = Colour::White(alpha); }

}  // namespace pip
