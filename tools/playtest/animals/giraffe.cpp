#include "engine/tween.h"
#include "journey/medical/medical_wipes.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

void UseWipe(Hand& hand, AnimalsGeneralMedical& giraffe, MedicalWipes& wipe) {
  if (!wipe.IsDirty()) {
    hand.Shot("giraffe-wipe-taken");
    hand.Carry(wipe.Object(), wipe.StartPos().xy());
    hand.Wait(0.3f);
    hand.Shot("giraffe-wiping");
  }
  DropIntoBucket(hand, giraffe, wipe.Object());
  hand.Wait(0.3f);
  hand.Shot("giraffe-bucket");
}

void BringToSpot(Hand& hand, MedicalItems& item) {
  const std::string name = item.Object().name;
  hand.Carry(item.Object(), item.StartPos().xy());
  hand.Release();
  hand.Wait(0.5f);
  hand.Shot("giraffe-" + name + "-given");
}

// Wipes and scarves may lie in a heap, and the box gives a new wipe: whichever comes to hand will do.
void PressAndUse(Hand& hand, AnimalsGeneralMedical& giraffe, const SceneObject& thing) {
  if (tween::Has(thing, tween::Kind::Move)) return hand.Wait();  // it is still on its way into view
  hand.Shot("giraffe-" + thing.name + "-out");
  hand.Press(Hand::Aim(thing.Get<Sprite>()->Bounds(), thing.name));
  SceneObject* held = giraffe.script_MovingObjectController->GetMoveObject();
  if (!held) return hand.Release();
  if (auto* wipe = held->Get<MedicalWipes>()) return UseWipe(hand, giraffe, *wipe);
  BringToSpot(hand, *held->Get<MedicalItems>());
}

}  // namespace

void PlayGiraffe(Hand& hand, AnimalsGeneral& animal) {
  auto& giraffe = dynamic_cast<AnimalsGeneralMedical&>(animal);
  if (TapToBegin(hand, giraffe, "giraffe")) return;
  if (const SceneObject* offered = FirstDraggable(*giraffe.script_MovingObjectController)) {
    return PressAndUse(hand, giraffe, *offered);
  }
  // A wipe is pulled out of the box in one gesture.
  const auto* box = giraffe.GetMedicalItem<MedicalWipesBox>(MEDICAL_ITEMS_TYPE::wipes_box);
  if (box && box->Object().IsActive()) {
    return box->IsBoxEmpty() ? hand.Wait() : PressAndUse(hand, giraffe, box->Object());
  }
  if (!TapWaitingPiece(hand, giraffe, "giraffe")) hand.Wait();
}

}  // namespace pip::playtest
