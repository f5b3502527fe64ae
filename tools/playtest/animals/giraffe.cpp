#include "engine/tween.h"
#include "journey/medical/medical_wipes.h"
#include "playtest/animals/gestures.h"
#include "playtest/eye.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kWipeMoves = 0.3f;
constexpr float kWipeFalls = 0.3f;
constexpr float kToolSettles = 0.5f;

// What a child sees: a used wipe is smeared with the giraffe's pale blue snot, and a box with a wipe left in
// it shows a white tissue above its front.
constexpr Colour kSnot{0xB4 / 255.0f, 0xE6 / 255.0f, 0xF2 / 255.0f, 1};
constexpr Colour kTissue{1, 1, 1, 1};
constexpr float kSmeared = 0.07f;      // of a wipe's picture: about 0.02 on a clean one, 0.19 on a used one
constexpr float kTissueShows = 0.12f;  // of the box's: 0.19 with a tissue, 0.06 for the heart on its front

bool LooksSmeared(const MedicalWipes& wipe) { return ShareOf(*wipe.selfSprite, kSnot) > kSmeared; }

bool LooksEmpty(const MedicalWipesBox& box) { return ShareOf(*box.selfSprite, kTissue) < kTissueShows; }

void UseWipe(Hand& hand, const AnimalsGeneralMedical& giraffe, const MedicalWipes& wipe) {
  if (!LooksSmeared(wipe)) {
    hand.Shot("giraffe-wipe-taken");
    hand.Carry(wipe.Object(), wipe.StartPos().xy());
    hand.Wait(kWipeMoves);
    hand.Shot("giraffe-wiping");
  }
  DropIntoBucket(hand, giraffe, wipe.Object());
  hand.Wait(kWipeFalls);
  hand.Shot("giraffe-bucket");
}

void BringToSpot(Hand& hand, const MedicalItems& item) {
  const std::string name = item.Object().name;
  hand.Carry(item.Object(), item.StartPos().xy());
  hand.Release();
  hand.Wait(kToolSettles);
  hand.Shot("giraffe-" + name + "-given");
}

// Wipes and scarves may lie in a heap, and the box gives a new wipe: whichever comes to hand will do.
void PressAndUse(Hand& hand, const AnimalsGeneralMedical& giraffe, const SceneObject& thing) {
  if (tween::Has(thing, tween::Kind::Move)) return hand.Wait();  // it is still on its way into view
  hand.Shot("giraffe-" + thing.name + "-out");
  hand.Press(Hand::Aim(thing.Get<Sprite>()->Bounds(), thing.name));
  SceneObject* held = giraffe.script_MovingObjectController->GetMoveObject();
  if (!held) return hand.Release();
  if (auto* wipe = held->Get<MedicalWipes>()) return UseWipe(hand, giraffe, *wipe);
  BringToSpot(hand, *held->Get<MedicalItems>());
}

}  // namespace

void PlayGiraffe(Hand& hand, const AnimalsGeneral& animal) {
  const auto& giraffe = dynamic_cast<const AnimalsGeneralMedical&>(animal);
  if (TapToBegin(hand, giraffe, "giraffe")) return;
  if (const SceneObject* offered = FirstDraggable(*giraffe.script_MovingObjectController)) {
    return PressAndUse(hand, giraffe, *offered);
  }
  // A wipe is pulled out of the box in one gesture.
  const auto* box = giraffe.GetMedicalItem<MedicalWipesBox>(MEDICAL_ITEMS_TYPE::wipes_box);
  if (box && box->Object().IsActive()) {
    return LooksEmpty(*box) ? hand.Wait() : PressAndUse(hand, giraffe, box->Object());
  }
  if (!TapWaitingPiece(hand, giraffe, "giraffe")) hand.Wait();
}

}  // namespace pip::playtest
