#include "worlds/africa/monkey/monkey.h"

#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

// Matches by eye, as a child does: the key's picture is laid over the lock's.
void Unlock(Hand& hand, const MovingObjectController& drag, MonkeyKey& key, const MonkeyLock& lock,
            const std::string& round) {
  hand.Shot(round + "-keys");
  if (!PickUp(hand, drag, key.Object())) return;
  hand.Carry([&] { return key.selfSprite->Bounds().Centre(); }, lock.spriteLockBottom->Bounds().Centre());
  hand.Release();
  hand.Wait(0.3f);
  hand.Shot(round + "-turning");
  hand.Wait(1.5f);
  hand.Shot(round + "-open");
}

bool UseKey(Hand& hand, Africa_Animals_Monkey& monkey) {
  const MovingObjectController& drag = *monkey.script_MovingObjectController;
  if (!FirstDraggable(drag)) return false;
  const MonkeyCageController& cage = *monkey.script_MonkeyCageController;
  for (const auto& key : cage.List_Keys()) {
    for (const auto& lock : cage.list_Lock) {
      if (key->WasUse() || key->SelfKeyId() != lock->SelfLockId()) continue;
      Unlock(hand, drag, *key, *lock, "monkey-" + std::to_string(cage.List_Keys().size()));
      return true;
    }
  }
  throw Stuck("none of the monkey's keys fits a lock");
}

bool GiveCandy(Hand& hand, Africa_Animals_Monkey& monkey) {
  const Ref<MonkeyGiftBox> box = monkey.script_MonkeyGiftBox;
  SceneObject* candy = box ? FirstDraggable(*box->script_MovingObjectController) : nullptr;
  if (!candy) return false;
  hand.Shot("monkey-candies");
  if (!PickUp(hand, *box->script_MovingObjectController, *candy)) return true;
  hand.Wait(1);
  hand.Shot("monkey-hungry");
  hand.Carry(*candy, monkey.selfAnim->FindBone("mouth")->Bounds().Centre());
  hand.Release();
  hand.Wait(0.6f);
  hand.Shot("monkey-eating");
  hand.Wait(1.2f);
  hand.Shot("monkey-healed");
  return true;
}

}  // namespace

void PlayMonkey(Hand& hand, AnimalsGeneral& animal) {
  auto& monkey = dynamic_cast<Africa_Animals_Monkey&>(animal);
  if (TapToBegin(hand, monkey, "monkey") || UseKey(hand, monkey) || GiveCandy(hand, monkey)) return;
  if (monkey.selfAnim->Progress("ReactionHapy") > 0.6f) hand.Shot("monkey-free");
  hand.Wait();
}

}  // namespace pip::playtest
