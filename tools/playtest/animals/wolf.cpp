/*
 * Plays the wolf's visit to the dentist one step per call: opening taps, then fillings that wait
 * for a tap, then whichever tool is on offer. A tool is recognised by its component and sent to
 * the routine that works it on the teeth. Scraping, brushing and drilling stay in one call until
 * no tooth has the matching problem, while the tweezers take out a single item. What remains to be
 * done is read from the mouth's controller.
 */
#include "worlds/autumn/wolf/wolf.h"

#include <algorithm>

#include "engine/tween.h"
#include "journey/medical/medical_drilling_machine.h"
#include "journey/medical/medical_odontolith.h"
#include "journey/medical/medical_toothbrush.h"
#include "journey/medical/medical_toothpaste.h"
#include "journey/medical/medical_tweezers.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kScrub = 14;  // to either side of a tooth's middle, well inside it
constexpr float kScrubPace = 300;
constexpr float kDrillRest = 1.2f;
constexpr Vec2 kAwayFromTheTeeth{-260, 0};

const WolfTooth* FirstWith(const WolfMouthController& mouth, PROBLEM_TYPE problem) {
  const auto found = std::ranges::find_if(mouth.list_Tooth,
                                          [&](const auto& tooth) { return tooth->SelfProblem() == problem; });
  // Null when no tooth has the problem, which is what ends the loops in Scrape and Clean.
  return found == mouth.list_Tooth.end() ? nullptr : found->Get();
}

// Pulls one stuck thing out, and lets it fall away from the mouth.
void Pull(Hand& hand, const WolfMouthController& mouth, const MedicalTweezers& tweezers) {
  // Needs at least one stuck item. Others are left for later calls, when the tweezers are picked
  // up again.
  const Ref<WolfItem> stuck = mouth.List_ToothItems().front();
  hand.Carry(*tweezers.workPointGO, stuck->selfSprite->Bounds().Centre());
  hand.MoveTo(hand.Position() + Vec2{4, 4});
  hand.Shot("wolf-tweezers-grip");
  hand.MoveTo(hand.Position() + kAwayFromTheTeeth);
  hand.Release();
  hand.Wait(0.3f);
}

void Scrape(Hand& hand, const WolfMouthController& mouth, const MedicalOdontolith& scaler) {
  // The same tooth comes back until its problem changes, so one that a single pass does not clear
  // is scraped again. The scaler is let go only after the last.
  while (const WolfTooth* tooth = FirstWith(mouth, PROBLEM_TYPE::stone)) {
    hand.Carry(*scaler.workPointGO, tooth->spriteProblem->Bounds().Centre());
    hand.Shot("wolf-scraping");
  }
  hand.Release();
}

// The brush works on moves, the drill while it rests.
void Clean(Hand& hand, const WolfMouthController& mouth, const SceneObject& point, PROBLEM_TYPE problem,
           bool rests, const std::string& moment) {
  // Asking again after each pass moves on to another tooth only once this one no longer has the
  // problem.
  while (const WolfTooth* tooth = FirstWith(mouth, problem)) {
    const Vec2 middle = tooth->selfSprite->Bounds().Centre();
    hand.Carry(point, middle);
    if (rests) {
      hand.Wait(kDrillRest);
    } else {
      for (int i = 0; i < 8; ++i) {
        hand.MoveTo(hand.Position() + Vec2{i % 2 ? 2 * kScrub : -2 * kScrub, 0}, kScrubPace);
      }
    }
    hand.Shot(moment);
  }
  hand.Release();
}

void UseTool(Hand& hand, const Autumn_Animals_Wolf& wolf, SceneObject& tool) {
  hand.Shot("wolf-" + tool.name + "-out");
  if (!PickUp(hand, *wolf.script_MovingObjectController, tool)) return;
  const WolfMouthController& mouth = *wolf.script_WolfMouthController;
  if (auto* tweezers = tool.Get<MedicalTweezers>()) return Pull(hand, mouth, *tweezers);
  if (auto* scaler = tool.Get<MedicalOdontolith>()) return Scrape(hand, mouth, *scaler);
  if (auto* tube = tool.Get<MedicalToothpaste>()) {
    // The paste goes onto the brush and not the teeth, so the brush must already be there when the
    // tube is offered.
    const auto* brush = wolf.GetMedicalItem<MedicalToothbrush>(MEDICAL_ITEMS_TYPE::toothbrush);
    hand.Carry(*tube->workpointGO, brush->workpointGO->Position().xy());
    hand.Release();
    hand.Wait(1);
    hand.Shot("wolf-paste");
    return;
  }
  if (const auto* brush = tool.Get<MedicalToothbrush>()) {
    return Clean(hand, mouth, *brush->workpointGO, PROBLEM_TYPE::dirty, false, "wolf-brushing");
  }
  if (const auto* drill = tool.Get<MedicalDrillingMachine>()) {
    return Clean(hand, mouth, *drill->workpointGO, PROBLEM_TYPE::caries, true, "wolf-drilling");
  }
  // A tool not handled above is put down again, so the finger does not stay pressed into the next
  // call.
  hand.Release();
}

// A filling that has risen into view.
bool TapFilling(Hand& hand, const Autumn_Animals_Wolf& wolf) {
  for (const WatchTouchableObjects& watched : wolf.script_TouchableObjectController->list_objects) {
    const auto* filling = watched.SelfComponent<WolfFilling>();
    // A filling still on the move is skipped, as its bounds would be out of date by the time of
    // the tap.
    if (!filling || tween::Has(filling->Object(), tween::Kind::Move)) continue;
    hand.Shot("wolf-fillings");
    hand.Tap(Hand::Aim(filling->selfSprite->Bounds(), "a filling"));
    hand.Wait(0.6f);
    hand.Shot("wolf-filled");
    // An empty list after the tap means that was the last filling, so the ending is watched here:
    // pictures follow after 2 and then another 4.5.
    if (wolf.script_TouchableObjectController->list_objects.empty()) {
      // The ending asks nothing of the child.
      hand.Wait(2);
      hand.Shot("wolf-sparkles");
      hand.Wait(4.5f);
      hand.Shot("wolf-walks-out");
    }
    // Leaving after one tap also means the loop never goes on through a list that the tap may have
    // changed.
    return true;
  }
  return false;
}

}  // namespace

void PlayWolf(Hand& hand, const AnimalsGeneral& animal) {
  // A reference cast throws std::bad_cast if this is called with another animal.
  const auto& wolf = dynamic_cast<const Autumn_Animals_Wolf&>(animal);
  if (TapToBegin(hand, wolf, "wolf") || TapWaitingPiece(hand, wolf, "wolf") || TapFilling(hand, wolf)) return;
  if (SceneObject* tool = FirstDraggable(*wolf.script_MovingObjectController))
    return UseTool(hand, wolf, *tool);
  hand.Wait();
}

}  // namespace pip::playtest
