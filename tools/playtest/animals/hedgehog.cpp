/*
 * Plays one step of the hedgehog's game per call: a tap to begin, then a microbe dragged onto the
 * plate, then a microbe dropped into the free jar nearest to it in colour. The steps are tried in
 * that order and the first to report true ends the call. Nothing is remembered between calls, so
 * progress is read afresh from the animal's controllers. When no step applies, the call only lets
 * a little time pass.
 */
#include "worlds/autumn/hedgehog/hedgehog.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/tween.h"
#include "playtest/animals/gestures.h"
#include "playtest/eye.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

bool IsListed(const MovingObjectController& drag, const SceneObject& object) {
  return std::ranges::any_of(drag.GetListGO(),
                             [&](const Ref<SceneObject>& listed) { return listed.Get() == &object; });
}

constexpr float kLanding = 0.3f;  // after a drop, before the next look
constexpr float kPeepingOut = 3;  // at the most, for a microbe to come up

// Waits above the tuft where a microbe is about to peep out, and snatches it when it is up.
bool CatchMicrobe(Hand& hand, const Autumn_Animals_Hedgehog& hedgehog) {
  const HedgehogFurController& fur = *hedgehog.script_HedgehogFurController;
  const MovingObjectController& drag = *hedgehog.script_MovingObjectController;
  if (fur.List_MicrobeShow().empty()) return false;
  const Ref<HedgehogMicrobe> microbe = fur.List_MicrobeShow().front();
  const Ref<HedgehogFur> tuft = microbe->script_HedgehogFur;
  if (!tuft) return false;
  // A microbe that is gone also counts as up, so the wait below need not run to its limit.
  // Otherwise it must be listed as draggable and raised by two thirds of its height less 1: a
  // sprite 90 high has to reach 59.
  const auto isUp = [&] {
    return !microbe || (IsListed(drag, microbe->Object()) &&
                        microbe->Object().LocalPosition().y >= microbe->selfSprite->Size().y * 2 / 3 - 1);
  };
  if (!isUp()) {
    hand.MoveTo(tuft->Object().Position().xy() + Vec2{0, 120});
    hand.WaitUntil(isUp, kPeepingOut);
    // No press follows the wait, which may have ended because the microbe went; the next call
    // looks again.
    return true;
  }
  hand.Shot("hedgehog-" + std::to_string(fur.List_FurShow().size()) + "-peeps");
  hand.Press(microbe->Object().Position().xy());
  // The press may have taken something else or nothing, so the finger is lifted before the turn
  // ends.
  if (!microbe || drag.GetMoveObject() != &microbe->Object()) {
    hand.Release();
    return true;
  }
  const HedgehogPlate& plate = *hedgehog.script_HedgehogPlate;
  hand.Carry(microbe->Object(), plate.selfSprite->Bounds().Centre());
  hand.Release();
  hand.Wait(kLanding);
  hand.Shot("hedgehog-" + std::to_string(fur.List_FurShow().size()) + "-left");
  return true;
}

bool SortIntoJars(Hand& hand, const Autumn_Animals_Hedgehog& hedgehog) {
  const HedgehogPotController& jars = *hedgehog.script_HedgehogPotController;
  const MovingObjectController& drag = *hedgehog.script_MovingObjectController;
  if (jars.List_Pots().empty()) return false;
  const auto landed = [&] {
    // An emptied entry counts as landed, or one missing jar would hold up the sorting for good.
    return std::ranges::all_of(jars.List_Pots(),
                               [](const Ref<HedgehogPot>& pot) { return !pot || pot->isShowing; });
  };
  SceneObject* held = FirstDraggable(drag);
  if (!held || !landed()) return false;
  hand.Shot("hedgehog-jars-" + std::to_string(drag.GetObjectGOCount()));
  // A child takes the empty jar whose lid looks most like the microbe.
  const Colour microbe = MainColour(*held->Get<HedgehogMicrobe>()->selfSprite);
  const HedgehogPot* nearest = nullptr;
  float nearestDistance = 0;
  for (const auto& pot : jars.List_Pots()) {
    // Full jars are passed over: with a full jar at distance 0.05 and an empty one at 0.2, the
    // empty one is taken.
    if (!pot || pot->microbeScript) continue;
    const float distance = ColourDistance(MainColour(*pot->coverSprite), microbe);
    if (!nearest || distance < nearestDistance)
      std::tie(nearest, nearestDistance) = std::pair(pot.Get(), distance);
  }
  if (!nearest) throw Stuck("no jar is left for the microbe " + held->name);
  if (!PickUp(hand, drag, *held)) return true;
  hand.Carry(*held, nearest->Object().Position().xy());
  hand.Release();
  hand.Wait(kLanding);
  return true;
}

}  // namespace

void PlayHedgehog(Hand& hand, const AnimalsGeneral& animal) {
  const auto& hedgehog = dynamic_cast<const Autumn_Animals_Hedgehog&>(animal);
  if (TapToBegin(hand, hedgehog, "hedgehog") || CatchMicrobe(hand, hedgehog) ||
      SortIntoJars(hand, hedgehog)) {
    return;
  }
  if (tween::Has(hedgehog.Object(), tween::Kind::Move)) hand.Shot("hedgehog-walks");
  hand.Wait(kLanding);
}

}  // namespace pip::playtest
