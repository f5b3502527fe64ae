#include "worlds/winter/ant/ant.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "playtest/animals/gestures.h"
#include "playtest/eye.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

// A pattern is its snowflake without the shine, so their fills are one colour but for the atlas's filtering.
constexpr float kSameColour = 0.1f;
// A snowflake lower than this in the view falls out of it before the hand can bring it up to the lock.
constexpr float kTooLow = 0.35f;
constexpr float kLockTurns = 0.5f;

// Of the heap, a part that lies on top. Upright parts share one depth, so another may show in front of it.
SceneObject* TopPart(const MovingObjectController& drag) {
  SceneObject* top = nullptr;
  for (const Ref<SceneObject>& part : drag.GetListGO()) {
    if (part && part->IsActive() && (!top || part->Position().z < top->Position().z)) top = part.Get();
  }
  return top;
}

const AntCastlePart* PartOf(const SceneObject* piece) {
  return piece && piece->Parent() ? piece->Parent()->Get<AntCastlePart>() : nullptr;
}

// As a child does: she takes what comes to hand at the top of the heap, and puts it where its outline is.
bool BuildCastle(Hand& hand, const AntCastleController& castle) {
  const MovingObjectController& drag = *castle.script_MovingObjectController;
  if (!FirstDraggable(drag)) return false;
  SceneObject* top = TopPart(drag);
  if (!PartOf(top)) throw Stuck("a piece of the ant's castle belongs to no part");
  hand.Shot("ant-castle-" + std::to_string(drag.GetObjectGOCount()));
  hand.Press(Hand::Aim(top->Get<Sprite>()->Bounds(), top->name));
  SceneObject* held = drag.GetMoveObject();
  const AntCastlePart* part = PartOf(held);
  if (!part) {
    hand.Release();
    return true;
  }
  hand.Carry(*held, part->spriteShadow->Object().Position().xy());
  hand.Release();
  return true;
}

// The snowflake wholly in view that looks like the lock's pattern, high enough to be brought to it. One that
// a child has dragged to the edge of the view may stick out of it as it tumbles away: the hand leaves it.
SceneObject* MatchingSnowflake(const Winter_Animals_Ant& ant, Colour pattern) {
  const Rect view = Camera::Main().View();
  const float lowest = view.y + view.height * kTooLow;
  for (const Ref<SceneObject>& offered : ant.script_MovingObjectController->GetListGO()) {
    auto* snowflake = offered && offered->IsActive() ? offered->Get<AntSnowflake>() : nullptr;
    if (!snowflake) continue;
    const Rect box = snowflake->selfSprite->Bounds();
    if (box.y < lowest || box.Top() > view.Top() || box.x < view.x || box.Right() > view.Right()) continue;
    if (ColourDistance(MainColour(*snowflake->selfSprite), pattern) < kSameColour) return offered.Get();
  }
  return nullptr;
}

bool OpenLock(Hand& hand, const Winter_Animals_Ant& ant) {
  const AntCastleLock& lock = *ant.script_AntCastleController->script_AntCastleLock;
  const MovingObjectController& drag = *ant.script_MovingObjectController;
  if (!FirstDraggable(drag) || !lock.Object().IsActive() || tween::Has(lock.Object())) return false;
  SceneObject* snowflake = MatchingSnowflake(ant, MainColour(*lock.spritePattern));
  if (!snowflake) return false;
  hand.Shot("ant-snowflakes");
  hand.Press(Hand::Aim(snowflake->Get<AntSnowflake>()->selfSprite->Bounds(), "snowflake"));
  if (drag.GetMoveObject() != snowflake) {
    hand.Release();
    return true;
  }
  hand.Carry(*snowflake, lock.spritePattern->Object().Position().xy());
  hand.Release();
  hand.Wait(kLockTurns);
  hand.Shot("ant-open");
  return true;
}

}  // namespace

void PlayAnt(Hand& hand, const AnimalsGeneral& animal) {
  const auto& ant = dynamic_cast<const Winter_Animals_Ant&>(animal);
  if (BuildCastle(hand, *ant.script_AntCastleController) || OpenLock(hand, ant)) return;
  // Behind her castle's front, and risen to her window.
  const SceneObject* puppet = ant.selfAnim ? &ant.selfAnim->Object() : nullptr;
  if (puppet && puppet->Position().z > ant.Object().Position().z && !tween::Has(*puppet))
    hand.Shot("ant-home");
  hand.Wait();
}

}  // namespace pip::playtest
