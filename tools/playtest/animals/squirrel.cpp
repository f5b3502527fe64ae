/*
 * Plays the squirrel's visit one step per call: it clears the forest floor piece by piece, then
 * picks up whichever tool is offered and works it until its job is done. Sorting comes before the
 * tools and keeps claiming the turn while pieces remain to be dragged. State lives in the
 * squirrel's controllers, so a failed grab is simply tried again on a later call. Raking, digging
 * and watering each run to their end within one call, with the tool held throughout.
 */
#include "worlds/autumn/squirrel/squirrel.h"

#include <limits>

#include "engine/camera.h"
#include "engine/tween.h"
#include "journey/medical/instrument_rake.h"
#include "journey/medical/instrument_shovel.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"
#include "worlds/autumn/squirrel/squirrel_grain.h"
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

namespace pip::playtest {
namespace {

using OBJECT_TYPE = SquirrelObject::OBJECT_TYPE;

constexpr float kClearOfThings = 130;  // where a pile of leaves is put down, from anything still to sort
constexpr float kMargin = 60;          // from the view's edges
constexpr float kAboveTheHole = 140;   // the spout, over the hole's middle
constexpr float kRakingPace = 600;
constexpr float kSettling = 0.3f;  // after a drop, before the next look
constexpr float kMissed = 0.2f;    // after a press that took nothing
constexpr float kFirstDig = 0.5f;
constexpr float kFirstPour = 2;
constexpr float kJoy = 1;
constexpr float kBucketComes = 2;  // at the most, for the bucket or the basket to come to rest
constexpr float kRakeReady = 1;
constexpr float kDigging = 6;
constexpr float kGrowing = 15;

// The first thing still to sort, or none.
const SquirrelObject* NextThing(const SquirrelLeafController& floor) {
  for (const auto& piece : floor.List_Leafs()) {
    // Leaves are never a goal in themselves here; they are moved only when they cover a thing.
    if (piece && piece->ObjectType() != OBJECT_TYPE::leaf && piece->IsCanGet()) return piece.Get();
  }
  return nullptr;
}

// A place on the floor far from everything still to sort, so that a pile put down there hides nothing.
Vec2 OpenGround(const SquirrelLeafController& floor, const Rect& view) {
  Vec2 best = view.Centre();
  // Below any real distance, so the first grid point replaces the view's centre, which is returned
  // only if the grid has no points.
  float bestGap = -1;
  for (float x = view.Left() + kMargin; x < view.Right() - kMargin; x += 40) {
    for (float y = view.Bottom() + kMargin;
         y < floor.cameraPositionPoint->Position().y + floor.UP_LEAF_BORDER; y += 40) {
      // With nothing but leaves about, the gap stays at this maximum and the first point tried is
      // taken.
      float gap = std::numeric_limits<float>::max();
      for (const auto& piece : floor.List_Leafs()) {
        if (piece && piece->ObjectType() != OBJECT_TYPE::leaf) {
          gap = std::min(gap, Distance(piece->Object().Position().xy(), {x, y}));
        }
      }
      if (gap > bestGap) bestGap = gap, best = {x, y};
      // Twice the clearance, 260, ends the search at once. If the widest gap anywhere is 200, the
      // whole grid is walked and that point is returned.
      if (gap >= kClearOfThings * 2) return best;
    }
  }
  return best;
}

// Lifts what lies on top where the next thing is; carries the thing itself where it belongs once it is free.
bool Sort(Hand& hand, const Autumn_Animals_Squirrel& squirrel) {
  const SquirrelLeafController& floor = *squirrel.script_SquirrelLeafController;
  const MovingObjectController& drag = *floor.script_MovingObjectController;
  // Returning false lets PlaySquirrel go on to the tools.
  if (drag.isWaitForMove || drag.GetObjectGOCount() == 0) return false;
  const SquirrelObject* thing = NextThing(floor);
  if (!thing) {
    // Pieces remain but none can be taken yet. Waiting and claiming the turn keeps the tools from
    // being tried too early.
    hand.Wait(kSettling);
    return true;
  }
  // The press goes where the thing lies, but takes whatever is on top there, so what is held must
  // be checked before it is carried. The clamp keeps the finger inside the view for a thing lying
  // partly beyond its edge.
  hand.Press(Camera::Main().View().Clamp(thing->Object().Position().xy()));
  SceneObject* held = drag.GetMoveObject();
  if (!held) {
    hand.Release();
    hand.Wait(kMissed);
    return true;
  }
  // Something else came up, so it is put aside and the thing is left for a later call, which may
  // have to lift several pieces before reaching it.
  if (held != &thing->Object()) {
    hand.Carry(*held, OpenGround(floor, Camera::Main().View()));
    hand.Shot("squirrel-lifting-leaves");
    hand.Release();
    hand.Wait(kSettling);
    return true;
  }
  const bool kept = thing->ObjectType() == OBJECT_TYPE::usefull;
  const SceneObject& into = kept ? squirrel.script_SquirrelForestBucket->Object()
                                 : squirrel.GetMedicalItem(MEDICAL_ITEMS_TYPE::bucket)->Object();
  // The target's position is read once for the carry below, so it has to be at rest first or the
  // drop would aim at a place it has left.
  hand.WaitUntil([&] { return !tween::Has(into, tween::Kind::Move); }, kBucketComes);
  hand.Carry(*held, into.Position().xy() + Vec2{0, 50});
  hand.Shot(kept ? "squirrel-basket" : "squirrel-bucket");
  hand.Release();
  hand.Wait(kSettling);
  return true;
}

void Rake(Hand& hand, const Autumn_Animals_Squirrel& squirrel, const InstrumentRake& rake) {
  hand.WaitUntil([&] { return rake.IsCanUse(); }, kRakeReady);
  const SquirrelLeafController& floor = *squirrel.script_SquirrelLeafController;
  const Rect view = Camera::Main().View();
  // Ends only when the floor reports no leaves, and relies on the list holding a live piece until
  // then, since the nearest one is used without a test.
  while (floor.HasLeafs()) {
    const Vec2 at = hand.Position();
    const SquirrelObject* nearest = nullptr;
    for (const auto& leaf : floor.List_Leafs()) {
      // Distance is measured from the hand, afresh on each pass, so the rake goes on to whatever
      // is close instead of crossing the floor in list order.
      if (leaf && (!nearest || Distance(leaf->Object().Position().xy(), at) <
                                   Distance(nearest->Object().Position().xy(), at))) {
        nearest = leaf.Get();
      }
    }
    // The rake's working point is what must reach the leaf, so its position is passed as a
    // function and not the hand's.
    hand.Carry([&] { return rake.workPointsGO->Position().xy(); },
               view.Clamp(nearest->Object().Position().xy()));
    hand.MoveTo(view.Clamp(hand.Position() + Vec2{4, 0}), kRakingPace);
    // Pictures are taken only when the number left is a multiple of ten, such as 30, 20 or 10, to
    // keep them few.
    if (floor.List_Leafs().size() % 10 == 0) hand.Shot("squirrel-raking");
  }
  hand.Release();
}

void Dig(Hand& hand, const Autumn_Animals_Squirrel& squirrel, const InstrumentShovel& shovel) {
  const SquirrelGroundController& ground = *squirrel.script_SquirrelGroundController;
  hand.Carry([&] { return shovel.workPointsGO->Position().xy(); },
             ground.selfSprite->Object().Position().xy());
  hand.Wait(kFirstDig);
  hand.Shot("squirrel-digging");
  // The shovel stays in the hand over the hole until the digging is done; only then is it let go.
  hand.WaitUntil([&] { return ground.IsDug(); }, kDigging);
  hand.Release();
  hand.Wait(kSettling);
  hand.Shot("squirrel-dug");
}

void Water(Hand& hand, const Autumn_Animals_Squirrel& squirrel, const SquirrelWateringCanController& can) {
  const Sprite& hole = *squirrel.script_SquirrelGroundController->selfSprite;
  // Adds the hole's own height to the clearance: for a hole 100 high the spout is held 240 above
  // its position.
  const Vec2 above = hole.Object().Position().xy() + Vec2{0, hole.Bounds().height + kAboveTheHole};
  hand.Carry([&] { return can.list_WorkPoints.front()->Position().xy(); }, above);
  hand.Wait(kFirstPour);
  hand.Shot("squirrel-watering");
  // The can is held in place until the plant is fully grown, and released only after the picture
  // of the bloom.
  hand.WaitUntil([&] { return can.script_SquirrelGrain->IsGrowUpComplete(); }, kGrowing);
  hand.Shot("squirrel-bloom");
  hand.Release();
  hand.Wait(kJoy);
  hand.Shot("squirrel-healed");
}

void UseTool(Hand& hand, const Autumn_Animals_Squirrel& squirrel, SceneObject& tool) {
  hand.Shot("squirrel-" + tool.name + "-out");
  if (!PickUp(hand, *squirrel.script_MovingObjectController, tool)) return;
  // The tool is told apart by its component. One with none of these three is taken to be the seed,
  // so a new kind of tool needs its own branch before that point.
  if (const auto* rake = tool.Get<InstrumentRake>()) return Rake(hand, squirrel, *rake);
  if (const auto* shovel = tool.Get<InstrumentShovel>()) return Dig(hand, squirrel, *shovel);
  if (const auto* can = tool.Get<SquirrelWateringCanController>()) return Water(hand, squirrel, *can);
  // The seed.
  hand.Carry(tool, squirrel.script_SquirrelGroundController->selfSprite->Object().Position().xy());
  hand.Release();
  hand.Wait(kSettling);
  hand.Shot("squirrel-sown");
}

}  // namespace

void PlaySquirrel(Hand& hand, const AnimalsGeneral& animal) {
  const auto& squirrel = dynamic_cast<const Autumn_Animals_Squirrel&>(animal);
  if (TapToBegin(hand, squirrel, "squirrel") || TapWaitingPiece(hand, squirrel, "squirrel") ||
      Sort(hand, squirrel)) {
    return;
  }
  if (SceneObject* tool = FirstDraggable(*squirrel.script_MovingObjectController)) {
    return UseTool(hand, squirrel, *tool);
  }
  hand.Wait();
}

}  // namespace pip::playtest
