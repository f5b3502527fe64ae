#include "worlds/africa/monkey/monkey.h"

#include <cmath>

#include "playtest/animals/gestures.h"
#include "playtest/eye.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kLockOpens = 0.3f;
constexpr float kLockFalls = 1.5f;
// A key's head is its lock in small, so their fills are one colour but for the atlas's filtering.
constexpr float kSameColour = 0.1f;
constexpr float kStraight = 1;  // degrees off the upright of a lock that hangs shut

// An open lock hangs tilted from its bar, with its shackle swung out, and then falls.
bool LooksOpen(const MonkeyLock& lock) { return std::abs(lock.Object().LocalRotation()) > kStraight; }

struct Match {
  MonkeyKey* key = nullptr;
  const MonkeyLock* lock = nullptr;
  float distance = kSameColour;
};

// As a child does, by colour: of the keys on offer and the closed locks, the two that look most alike.
Match MatchByEye(const MovingObjectController& drag, const MonkeyCageController& cage) {
  Match best;
  for (const Ref<SceneObject>& offered : drag.GetListGO()) {
    MonkeyKey* key = offered && offered->IsActive() ? offered->Get<MonkeyKey>() : nullptr;
    if (!key) continue;
    const Colour keyColour = MainColour(*key->selfSprite);
    for (const Ref<MonkeyLock>& lock : cage.list_Lock) {
      if (!lock->Object().IsActive() || LooksOpen(*lock)) continue;
      const float distance = ColourDistance(keyColour, MainColour(*lock->spriteLockBottom));
      if (distance < best.distance) best = {key, lock.Get(), distance};
    }
  }
  return best;
}

// The key's picture is laid over the lock's.
void Unlock(Hand& hand, const MovingObjectController& drag, const Match& match, const std::string& round) {
  hand.Shot(round + "-keys");
  if (!PickUp(hand, drag, match.key->Object())) return;
  hand.Carry([&] { return match.key->selfSprite->Bounds().Centre(); },
             match.lock->spriteLockBottom->Bounds().Centre());
  hand.Release();
  hand.Wait(kLockOpens);
  hand.Shot(round + "-turning");
  hand.Wait(kLockFalls);
  hand.Shot(round + "-open");
}

bool UseKey(Hand& hand, const Africa_Animals_Monkey& monkey) {
  const MovingObjectController& drag = *monkey.script_MovingObjectController;
  if (!FirstDraggable(drag)) return false;
  const MonkeyCageController& cage = *monkey.script_MonkeyCageController;
  const Match match = MatchByEye(drag, cage);
  if (!match.key) throw Stuck("none of the monkey's keys looks like a closed lock");
  Unlock(hand, drag, match, "monkey-" + std::to_string(cage.List_Keys().size()));
  return true;
}

}  // namespace

void PlayMonkey(Hand& hand, const AnimalsGeneral& animal) {
  const auto& monkey = dynamic_cast<const Africa_Animals_Monkey&>(animal);
  if (TapToBegin(hand, monkey, "monkey") || UseKey(hand, monkey)) return;
  if (GiveGift(hand, monkey.script_MonkeyGiftBox.Get(), MouthOf(monkey), "monkey")) return;
  if (monkey.selfAnim && monkey.selfAnim->Progress("ReactionHapy") > 0.6f) hand.Shot("monkey-free");
  hand.Wait();
}

}  // namespace pip::playtest
