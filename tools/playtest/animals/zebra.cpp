/*
 * Plays the zebra's meeting by one gesture or short wait at a time. PlayZebra looks at the stage
 * afresh on each call, and the first piece that can be dragged decides between painting stripes
 * and feeding. No state is kept here between calls, so what comes next follows from what the stage
 * shows at that moment.
 */
#include "worlds/africa/zebra/zebra.h"

#include <algorithm>
#include <string_view>

#include "engine/tween.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kBrushSettles = 0.6f;
constexpr float kStrokeTakes = 1;
constexpr float kStripeShows = 1;
constexpr float kPaintingEndsWithin = 10;
constexpr float kMunching = 0.4f;

// A child knows that a zebra eats what grows, and tells it by the picture.
bool LooksLikeZebraFood(const ZebraFood& food) {
  constexpr std::string_view kGrows[] = {"apple", "banan", "berry", "clower", "flower", "grass"};
  return std::ranges::count(kGrows, food.selfSprite->ImageName()) > 0;
}

// The middle of the missing stripe that shows most, which is the one that shines.
Vec2 ShiningSpot(const ZebraStripsController& strips) {
  Vec2 spot;
  // Starting below zero lets a stripe whose alpha is 0 be chosen too. On a tie the earlier stripe
  // stays.
  float brightest = -1;
  for (const auto& strip : strips.list_Strips) {
    const float alpha = strips.selfAnim->FindBone(strips.GetBoneName(strip->stripType))->colour.a;
    if (!strip->Object().IsActive() || alpha <= brightest) continue;
    brightest = alpha;
    spot = strip->list_Points[strip->list_Points.size() / 2]->Position().xy();
  }
  return spot;
}

// Brings the brush to the stripe and taps the stripe by turns. Under the brush, a stripe cannot be tapped.
void Paint(Hand& hand, const Africa_Animals_Zebra& zebra, const ZebraBrush& brush) {
  const MovingObjectController& drag = *zebra.script_MovingObjectController;
  const ZebraStripsController& strips = *zebra.script_ZebraStripsController;
  hand.Wait(kBrushSettles);
  if (drag.isWaitForMove || tween::Has(brush.Object())) return;

  // Fixed before the stroke, so that both shots bear one number even if the count changes
  // meanwhile. A count of 0 gives zebra-stripe-1.
  const std::string moment = "zebra-stripe-" + std::to_string(strips.GetActiveStripCount() + 1);
  hand.Shot(moment + "-shines");
  const Vec2 spot = ShiningSpot(strips);
  // The parity of the count tells whose turn it is: 1 or 3 asks for a tap, 0 or 2 for the brush.
  // An odd count with the brush lying over the spot goes to the brush as well.
  if (strips.GetActiveStripCount() % 2 == 1 && !brush.selfSprite->Bounds().Contains(spot)) {
    hand.Tap(spot);
  } else if (PickUp(hand, drag, brush.Object())) {
    hand.Carry(brush.Object(), spot);
    hand.Release();
  }
  hand.Wait(kStrokeTakes);
  hand.Shot(moment + "-painting");
  // A brush that has become inactive ends the wait too, even while the drag is still locked.
  const auto brushIsFree = [&] { return !drag.isWaitForMove || !brush.Object().IsActive(); };
  if (hand.WaitUntil(brushIsFree, kPaintingEndsWithin) && !strips.IsHasHideStrip()) {
    hand.Wait(kStripeShows);
    hand.Shot("zebra-striped");
  }
}

void Feed(Hand& hand, const Africa_Animals_Zebra& zebra) {
  for (const auto& food : zebra.script_ZebraFoodController->List_Food()) {
    if (!LooksLikeZebraFood(*food)) continue;
    hand.Shot("zebra-foods");
    if (!PickUp(hand, *zebra.script_MovingObjectController, food->Object())) return;
    hand.Carry(food->Object(), MouthOf(zebra)());
    hand.Shot("zebra-feeding");
    hand.Release();
    hand.Wait(kMunching);
    hand.Shot("zebra-munching");
    return;
  }
  hand.Wait();
}

}  // namespace

void PlayZebra(Hand& hand, const AnimalsGeneral& animal) {
  const auto& zebra = dynamic_cast<const Africa_Animals_Zebra&>(animal);
  if (TapToBegin(hand, zebra, "zebra")) return;
  const SceneObject* offered = FirstDraggable(*zebra.script_MovingObjectController);
  if (!offered) return hand.Wait();
  if (const auto* brush = offered->Get<ZebraBrush>()) return Paint(hand, zebra, *brush);
  Feed(hand, zebra);
}

}  // namespace pip::playtest
