/*
 * Plays the fish's visit, one step for each call of PlayFish: the rescue from the sand, taps on
 * the kit, the mixture, spray or drops, and at last the ball. Each helper that returns a flag
 * gives true when it has used up the turn, even if its grab failed, and the next call then looks
 * at the scene afresh. The tools end their work by different signs: the mixture by a sprite that
 * disappears, the drops by a count for each eye, the spray by time alone.
 */
#include "worlds/sea/fish/fish.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "journey/medical/medical_drops.h"
#include "journey/medical/medical_mixture_spoon.h"
#include "journey/medical/medical_spray.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kLift = 320;        // more than the fish must be lifted
constexpr Vec2 kOverTheEye{0, 45};  // where the bottle's tip is held
constexpr Vec2 kPull{-90, -30};     // of the ball, from where it rests
constexpr float kDropPause = 0.6f;  // a little more than the bottle's own
constexpr float kSprayWhile = 0.5f;
constexpr float kLiesStill = 1;    // before the fish is first taken
constexpr float kSwallows = 0.3f;  // a spoonful in the mouth
constexpr float kThanks = 1;       // after a tool's work, before the next look
constexpr float kSwimsUp = 5;      // at the most, for the camera to follow the fish

// The fish lies on the sand until it has been dragged into the water.
bool Rescue(Hand& hand, const Sea_Animals_Fish& fish) {
  // Once the mover is gone or offers nothing, the rescue counts as over and PlayFish goes on to
  // the kit.
  const Ref<FishMove> move = fish.script_FishMove;
  SceneObject* body = move ? FirstDraggable(*move->script_MovingObjectController) : nullptr;
  if (!body) return false;
  hand.Wait(kLiesStill);
  hand.Shot("fish-met");
  const Rect box = fish.selfAnim->Bounds();
  hand.Press(Hand::Aim(box, "the fish"));
  // The press is aimed at the puppet's box, which need not hit the body that the controller drags,
  // so the grab is checked before the lift.
  if (move->script_MovingObjectController->GetMoveObject() != body) {
    hand.Release();
    return true;
  }
  hand.MoveTo(hand.Position() + Vec2{0, kLift});
  hand.Shot("fish-lifted");
  hand.Release();
  // The fish is followed by a tween on the camera; the next step waits for its end, as it would
  // otherwise aim in a moving view.
  hand.WaitUntil([&] { return !tween::Has(Camera::Main().Object()); }, kSwimsUp);
  return true;
}

void Feed(Hand& hand, const Sea_Animals_Fish& fish, const MedicalMixtureSpoon& spoon) {
  const MedicalMain* bottle = fish.GetMedicalItem(MEDICAL_ITEMS_TYPE::mixture);
  // The spoon's mixture sprite becoming null is the sign that no more is to be fed.
  while (spoon.spriteMixture && bottle) {
    const SceneObject& dose = spoon.spriteMixture->Object();
    // An inactive dose means an empty spoon, which is dipped into the bottle first; a full one
    // goes straight to the mouth.
    if (!dose.IsActiveSelf()) {
      hand.Carry(dose, bottle->selfSprite->Bounds().Centre());
      hand.Shot("fish-dipping");
    }
    hand.Carry(dose, fish.mouthObjectGO->Position().xy());
    hand.Wait(kSwallows);
    // Pictured only while the count stands at one, not for every spoonful.
    if (fish.MixtureUseCount() == 1) hand.Shot("fish-swallowing");
  }
  hand.Release();
  hand.Wait(kThanks);
  hand.Shot("fish-mixture-done");
}

void Spray(Hand& hand, const Sea_Animals_Fish& fish, const MedicalSpray& spray) {
  // The nozzle stops 60 units to the left of the mouth, at the same height.
  hand.Carry(*spray.workPointGO, fish.mouthObjectGO->Position().xy() - Vec2{60, 0});
  hand.Wait(kSprayWhile);
  hand.Shot("fish-spraying");
  hand.Release();
}

void GiveDrops(Hand& hand, const Sea_Animals_Fish& fish, const MedicalDrops& drops) {
  const FishEyes& eyes = *fish.script_FishEyes;
  // Each eye's point is paired with the method that counts its drops, so one loop serves both, the
  // right eye first.
  for (const auto& [point, count] : {std::pair{eyes.eyeRightPointGO, &FishEyes::DropCountEyeRight},
                                     std::pair{eyes.eyeLeftPointGO, &FishEyes::DropCountEyeLeft}}) {
    hand.Carry(*drops.workPointGO, point->Position().xy() + kOverTheEye);
    // The limit grows with the number of drops: 3 drops would get 3 * 0.6 + 2 = 3.8.
    hand.WaitUntil([&] { return (eyes.*count)() >= FishEyes::kDropsPerEye; },
                   FishEyes::kDropsPerEye * kDropPause + 2);
    hand.Shot("fish-drops");
  }
  hand.Wait(kThanks);
  hand.Release();
}

void UseTool(Hand& hand, const Sea_Animals_Fish& fish, SceneObject& tool) {
  hand.Shot("fish-" + tool.name + "-out");
  if (!PickUp(hand, *fish.script_MovingObjectController, tool)) return;
  if (const auto* spoon = tool.Get<MedicalMixtureSpoon>()) return Feed(hand, fish, *spoon);
  if (const auto* spray = tool.Get<MedicalSpray>()) return Spray(hand, fish, *spray);
  if (const auto* drops = tool.Get<MedicalDrops>()) return GiveDrops(hand, fish, *drops);
  // A tool of no known kind is put down again, so that the hand is free for the next call.
  hand.Release();
}

bool Throw(Hand& hand, const Sea_Animals_Fish& fish) {
  const Ref<FishBall> ball = fish.script_FishBall;
  SceneObject* object = ball ? FirstDraggable(*ball->script_MovingObjectController) : nullptr;
  if (!object) return false;
  if (!PickUp(hand, *ball->script_MovingObjectController, *object)) return true;
  // The pull is measured from where the hand grabbed the ball: from (200, 100) it goes to (110,
  // 70), and the release there lets the ball fly.
  hand.MoveTo(hand.Position() + kPull);
  hand.Shot("fish-ball-pulled");
  hand.Release();
  hand.Wait(kThanks);
  hand.Shot("fish-ball");
  return true;
}

}  // namespace

void PlayFish(Hand& hand, const AnimalsGeneral& animal) {
  const auto& fish = dynamic_cast<const Sea_Animals_Fish&>(animal);
  // Tested before all else because Rescue takes the puppet's box without a check.
  if (!fish.selfAnim) return hand.Wait();
  if (Rescue(hand, fish) || TapWaitingPiece(hand, fish, "fish")) return;
  if (SceneObject* tool = FirstDraggable(*fish.script_MovingObjectController))
    return UseTool(hand, fish, *tool);
  if (!Throw(hand, fish)) hand.Wait();
}

}  // namespace pip::playtest
