/*
 * Hands out chips and bubbles from two free lists and builds a new one when the list is empty.
 * Each goes out switched on, flies, and comes back at the end of its flight through addDirty or
 * addBubbles. Chips go in packs and bubbles singly, each kind held back by its own timer.
 */
#include "worlds/autumn/wolf/wolf_partical_controller.h"

#include <array>

#include "engine/clock.h"
#include "engine/random.h"

namespace pip {

namespace {

// The four chips of a pack fan out upwards.
constexpr std::array<Vec2, 4> kFan{{{-80, 50}, {-50, 80}, {50, 80}, {80, 50}}};

// True, and the time noted, when the interval has passed since the time noted last.
bool IsDue(float& last, float interval) {
  const float now = clocks::FixedTime();
  // A refusal leaves the noted time alone: with an interval of 0.2 and a last time of 1.0, a call
  // at 1.1 fails, and one at 1.25 passes and notes 1.25.
  if (now - last < interval) return false;
  last = now;
  return true;
}

}  // namespace

template <class Partical>
Partical& WolfParticalController::Take(std::vector<Ref<Partical>>& free, const Template& prefab) {
  while (!free.empty()) {
    const Ref<Partical> partical = free.front();
    free.erase(free.begin());
    // An entry that no longer refers to anything is dropped, and the next one is tried.
    if (!partical) continue;
    partical->Object().SetActive(true);
    return *partical;
  }
  SceneObject& made = Instantiate(prefab);
  made.SetParent(Object());
  auto& partical = *made.Get<Partical>();
  // GiveBack reaches the pool through this link, so it must be set before the first flight ends. A
  // reused one still has it.
  partical.SetScript_WolfParticalController(*this);
  return partical;
}

void WolfParticalController::getDirtyPack(float pos_x, float pos_y, float pos_z, PROBLEM_TYPE probemType) {
  if (!IsDue(timeDirty, kDirtyInterval)) return;
  // Dirt spreads a little; caries all come out of the one hole.
  const Vec2 shift{static_cast<float>(RandomInt(-40, 40)), static_cast<float>(RandomInt(-10, 10))};
  const Vec3 from =
      Vec3{pos_x, pos_y, pos_z} + (probemType == PROBLEM_TYPE::caries ? Vec3{} : Vec3{shift, 0});
  for (const Vec2 by : kFan) {
    WolfParticalDirty& chip = getDirty();
    chip.SetProblemType(probemType);
    chip.Object().SetPosition(from);
    // Fly reads the offset at once, and a reused chip still holds its old one, so this comes
    // first.
    chip.SetPosBy(by);
    chip.Fly();
  }
}

WolfParticalBubble* WolfParticalController::getBubbles() {
  // Too soon gives null, which the caller has to expect.
  if (!IsDue(timeBubble, kBubbleInterval)) return nullptr;
  WolfParticalBubble& bubble = Take(list_Bubbles, prefab_Bubble);
  bubble.Fly();
  return &bubble;
}

WolfParticalDirty& WolfParticalController::getDirty() { return Take(list_Dirtyes, prefab_Dirty); }

void WolfParticalController::addDirty(WolfParticalDirty& dirty) {
  dirty.Object().SetActive(false);
  list_Dirtyes.push_back(dirty);
}

void WolfParticalController::addBubbles(WolfParticalBubble& bubble) {
  bubble.Object().SetActive(false);
  list_Bubbles.push_back(bubble);
}

}  // namespace pip
