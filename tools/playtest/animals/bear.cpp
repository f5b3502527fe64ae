/*
 * Takes the bear from the first tap to sleep, one step for each call of PlayBear. The steps are
 * tried in a fixed order: a tap that is waited for, the shovel, a stone, a leaf, and otherwise a
 * pause. Nothing is remembered here between calls, so what comes next is read from the bear's
 * controllers each time.
 */
#include "worlds/winter/bear/bear.h"

#include "journey/medical/instrument_shovel.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kFirstDig = 0.5f;
constexpr float kDigging = 8;
constexpr float kSettling = 0.3f;  // after a drop, before the next look
constexpr float kAsleep = 2;

void Dig(Hand& hand, const Winter_Animals_Bear& bear, SceneObject& tool) {
  hand.Shot("bear-shovel-out");
  if (!PickUp(hand, *bear.script_MovingObjectController, tool)) return;
  const auto& shovel = *tool.Get<InstrumentShovel>();
  const BearDenController& den = *bear.script_BearDenController;
  // The shovel's work point is what goes to the middle of the den, not the tool's own position,
  // and the lambda reads it anew whenever it is called.
  hand.Carry([&] { return shovel.workPointsGO->Position().xy(); }, den.spriteDenBack->Bounds().Centre());
  hand.Wait(kFirstDig);
  hand.Shot("bear-digging");
  // The den itself tells when it is dug; after kDigging at the latest the hand lets go either way.
  hand.WaitUntil([&] { return den.isDigComplete; }, kDigging);
  hand.Release();
  hand.Wait(kSettling);
  hand.Shot("bear-den-dug");
}

// The marked spot on the rim nearest to the stone, among those still free.
const SceneObject* FreeSpot(const BearStone& stone) {
  const SceneObject* best = nullptr;
  // Spots that have become null are skipped, and the result is null when none is left.
  for (const auto& spot : stone.list_PositionsGO) {
    if (spot && (!best || Distance(spot->Position().xy(), stone.Object().Position().xy()) <
                              Distance(best->Position().xy(), stone.Object().Position().xy()))) {
      best = spot.Get();
    }
  }
  return best;
}

bool LayStone(Hand& hand, const Winter_Animals_Bear& bear) {
  const MovingObjectController& drag = *bear.script_BearStonesController->script_MovingObjectController;
  SceneObject* object = FirstDraggable(drag);
  if (!object) return false;
  const SceneObject* spot = FreeSpot(*object->Get<BearStone>());
  // True although no stone was laid: the turn is over, and PlayBear does not go on to the leaves
  // while a stone is still offered.
  if (!spot || !PickUp(hand, drag, *object)) return true;
  hand.Shot("bear-stones");
  hand.Carry(*object, spot->Position().xy());
  hand.Release();
  hand.Wait(kSettling);
  return true;
}

bool LayLeaf(Hand& hand, const Winter_Animals_Bear& bear) {
  const BearLeafController& leaves = *bear.script_BearLeafController;
  const MovingObjectController& drag = *leaves.script_MovingObjectController;
  // The heap is untidy: the leaf on top is the one to take.
  SceneObject* leaf = nullptr;
  for (const auto& each : drag.GetListGO()) {
    // The smaller z lies nearer to the viewer, so a leaf at 1.5 is taken before one at 2.
    if (each && (!leaf || each->Position().z < leaf->Position().z)) leaf = each.Get();
  }
  if (!leaf) return false;
  if (!PickUp(hand, drag, *leaf)) return true;
  hand.Shot("bear-leaves");
  hand.Carry(*leaf, leaves.leafPoinContainer->Bounds().Centre());
  hand.Release();
  hand.Wait(kSettling);
  // Only the drop that empties the list is followed by the wait for sleep.
  if (drag.GetObjectGOCount() == 0) {
    hand.Wait(kAsleep);
    hand.Shot("bear-asleep");
  }
  return true;
}

}  // namespace

void PlayBear(Hand& hand, const AnimalsGeneral& animal) {
  const auto& bear = dynamic_cast<const Winter_Animals_Bear&>(animal);
  if (TapToBegin(hand, bear, "bear") || TapWaitingPiece(hand, bear, "bear")) return;
  if (SceneObject* tool = FirstDraggable(*bear.script_MovingObjectController)) return Dig(hand, bear, *tool);
  if (LayStone(hand, bear) || LayLeaf(hand, bear)) return;
  hand.Wait();
}

}  // namespace pip::playtest
