#include "worlds/autumn/rabbit/rabbit.h"

#include <cmath>

#include "engine/camera.h"
#include "journey/medical/medical_phonendoscope.h"
#include "journey/medical/medical_syringe.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kPull = 90;         // each stroke that unrolls a bandage
constexpr float kMargin = 60;       // from the edge of the view, where the hand turns back
constexpr Vec2 kThrow{-160, -120};  // where a free bandage is carried before it is let go
constexpr float kBandageFalls = 0.5f;
constexpr float kToolSettles = 0.4f;  // in the hand, before it is carried
constexpr float kToolWorks = 0.8f;    // on its target
constexpr float kPlasterSticks = 0.3f;

// Unrolls a bandage by strokes along its way out, turning back at the view's edge: only the distance counts.
bool PullBandage(Hand& hand, const RabbitMummyController& bandages) {
  const MovingObjectController& drag = *bandages.script_MovingObjectController;
  SceneObject* end = FirstDraggable(drag);
  if (!end) return false;
  const Ref<RabbitMummy> mummy = bandages.GetMummy(end);
  hand.Shot("rabbit-bandages");
  if (!PickUp(hand, drag, *end)) return true;
  const Vec2 way{std::cos(mummy->bandageAngle), std::sin(mummy->bandageAngle)};
  const Rect view = Camera::Main().View();
  const Rect inner = Rect::Around(view.Centre(), view.Size() - Vec2{2 * kMargin, 2 * kMargin});
  float sign = 1;
  for (int stroke = 0; mummy && mummy->bandageLen > 0 && stroke < 20; ++stroke) {
    const Vec2 next = hand.Position() + way * (sign * kPull);
    if (!inner.Contains(next)) sign = -sign;
    hand.MoveTo(inner.Clamp(hand.Position() + way * (sign * kPull)));
    if (stroke == 0) hand.Shot("rabbit-unrolling");
  }
  hand.MoveTo(view.Clamp(hand.Position() + kThrow));
  hand.Shot("rabbit-bandage-free");
  hand.Release();
  hand.Wait(kBandageFalls);
  return true;
}

// Brings a tool's working point onto its target, and lets go.
bool UseTool(Hand& hand, const Autumn_Animals_Rabbit& rabbit) {
  const MovingObjectController& drag = *rabbit.script_MovingObjectController;
  SceneObject* tool = FirstDraggable(drag);
  if (!tool) return false;
  hand.Shot("rabbit-" + tool->name + "-out");
  const SceneObject* tip = nullptr;
  const SceneObject* target = nullptr;
  if (const auto* phonendoscope = tool->Get<MedicalPhonendoscope>()) {
    tip = phonendoscope->workPointGO.Get();
    target = &rabbit.script_RabbitHeart->Object();
  } else if (const auto* syringe = tool->Get<MedicalSyringe>()) {
    tip = syringe->workPointGO.Get();
    target = &rabbit.script_RabbitGoal->Object();
  } else {
    throw Stuck("the rabbit offers " + tool->name + ", which the player does not know");
  }
  if (!PickUp(hand, drag, *tool)) return true;
  hand.Wait(kToolSettles);
  hand.Carry(*tip, target->Position().xy());
  hand.Shot("rabbit-" + tool->name + "-on-target");
  hand.Release();
  hand.Wait(kToolWorks);
  hand.Shot("rabbit-" + tool->name + "-at-work");
  return true;
}

bool StickPlaster(Hand& hand, const RabbitWoundController& wounds) {
  const MovingObjectController& drag = *wounds.script_MovingObjectController;
  SceneObject* plaster = FirstDraggable(drag);
  if (!plaster || wounds.list_spriteWounds.empty()) return false;
  hand.Shot("rabbit-plasters");
  if (!PickUp(hand, drag, *plaster)) return true;
  hand.Carry(*plaster, wounds.list_spriteWounds.front()->Object().Position().xy());
  hand.Release();
  hand.Wait(kPlasterSticks);
  hand.Shot("rabbit-plaster-on");
  return true;
}

}  // namespace

void PlayRabbit(Hand& hand, const AnimalsGeneral& animal) {
  const auto& rabbit = dynamic_cast<const Autumn_Animals_Rabbit&>(animal);
  if (PullBandage(hand, *rabbit.script_RabbitMummyController)) return;
  if (TapToBegin(hand, rabbit, "rabbit") || TapWaitingPiece(hand, rabbit, "rabbit")) return;
  if (UseTool(hand, rabbit) || StickPlaster(hand, *rabbit.script_RabbitWoundController)) return;
  hand.Wait();
}

}  // namespace pip::playtest
