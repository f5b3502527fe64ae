#include "worlds/sea/lemur/lemur.h"

#include <algorithm>

#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kToolSettles = 0.4f;  // in the hand, before it is carried
constexpr float kPartSettles = 0.5f;  // after it has snapped in, or come back

// A glue line that is still dark, as the dotted edge on its part shows.
const LemurShipGluePath* DarkLine(const Sea_Animals_Lemur& lemur) {
  for (const auto& part : lemur.list_ShipParts) {
    if (part->IsSnapped() || !part->spritePart->Object().IsActive()) continue;
    for (const LemurShipGluePath& path : part->script_gluePaths) {
      if (!path.IsLit()) return &path;
    }
  }
  return nullptr;
}

// Draws the tube's tip along every dotted edge, one after the other, and lets the tube go.
bool Glue(Hand& hand, const Sea_Animals_Lemur& lemur) {
  const MovingObjectController& drag = *lemur.script_MovingObjectController;
  const auto* glue = lemur.GetMedicalItem<InstrumenGlue>(MEDICAL_ITEMS_TYPE::glue);
  if (!glue || !DarkLine(lemur)) return false;
  const auto offered = drag.GetListGO();
  if (std::ranges::find(offered, Ref<SceneObject>(glue->Object())) == offered.end()) return false;
  hand.Shot("lemur-glue-out");
  if (!PickUp(hand, drag, glue->Object())) return true;
  hand.Wait(kToolSettles);
  while (const LemurShipGluePath* line = DarkLine(lemur)) {
    for (const SceneObject* point : line->spriteGlue->Object().Children()) {
      hand.Carry(*glue->workPointGO, point->Position().xy());
    }
    hand.Shot("lemur-glued-an-edge");
    if (!line->IsLit()) throw Stuck("the tube went along a dotted edge and no glue came");
  }
  hand.Release();
  hand.Wait(kToolSettles);
  hand.Shot("lemur-all-glued");
  return true;
}

// Carries a glued part to the gap on the ship that has its shape.
bool PlacePart(Hand& hand, const Sea_Animals_Lemur& lemur) {
  const MovingObjectController& drag = *lemur.script_MovingObjectController;
  for (const auto& part : lemur.list_ShipParts) {
    if (part->IsSnapped() || !part->CheckGluePath()) continue;
    SceneObject& object = part->spritePart->Object();
    const auto offered = drag.GetListGO();
    if (std::ranges::find(offered, Ref<SceneObject>(object)) == offered.end()) continue;
    hand.Shot("lemur-" + object.name + "-loose");
    if (!PickUp(hand, drag, object)) return true;
    hand.Carry(object, part->PartStartPos().xy());
    hand.Release();
    hand.Wait(kPartSettles);
    hand.Shot("lemur-" + object.name + "-in-place");
    if (!part->IsSnapped()) throw Stuck("a glued part let go on its gap did not go in");
    return true;
  }
  return false;
}

// Each moment of her going, once, as the child sees it.
void WatchTheDeparture(Hand& hand, const Sea_Animals_Lemur& lemur) {
  const SceneObject& walker = lemur.script_LemurMove->Object();
  const SceneObject* ship = lemur.script_LemurShip ? &lemur.script_LemurShip->Object() : nullptr;
  if (!ship) return;
  if (walker.Parent() != ship) {
    hand.Shot(lemur.selfAnim->IsPlaying("Jump") ? "lemur-leaps" : "lemur-sets-off");
  } else if (ship->Position().x < lemur.Object().Position().x + LemurMove::kOnTheDeck.x - 1) {
    hand.Shot("lemur-sails-away");
  } else {
    hand.Shot("lemur-aboard");
  }
}

}  // namespace

void PlayLemur(Hand& hand, const AnimalsGeneral& animal) {
  const auto& lemur = dynamic_cast<const Sea_Animals_Lemur&>(animal);
  // Once she has sailed away with her ship, there is nothing left to touch.
  if (!lemur.selfAnim || !lemur.script_MovingObjectController) return hand.Wait();
  if (TapToBegin(hand, lemur, "lemur") || TapWaitingPiece(hand, lemur, "lemur")) return;
  if (Glue(hand, lemur) || PlacePart(hand, lemur)) return;
  if (lemur.AllPartsPlaced()) WatchTheDeparture(hand, lemur);
  hand.Wait();
}

}  // namespace pip::playtest
