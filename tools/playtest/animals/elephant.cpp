/*
 * Treats the elephant with spoon, cream and swab, one tool for each call of PlayElephant, and
 * gives the gift when no tool is offered. The work with a tool is a loop: FirstOpen picks a
 * blemish that still needs it, the tool's working end is carried there, and Stroke rubs it.
 * Progress is read from the sprites alone, by whether they are active, how opaque they are and
 * what is drawn over them, so the loops depend on the game changing these while the hand moves.
 */
#include "worlds/africa/elephant/elephant.h"

#include <algorithm>

#include "engine/camera.h"
#include "journey/medical/medical_cream.h"
#include "journey/medical/medical_swab.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr Vec2 kStroke{30, 10};  // to either side of a patch's middle
constexpr float kRubbingPace = 400;
constexpr float kBucketArrives = 1.2f;
constexpr float kSpoonFalls = 0.3f;

// Where the work is, or none when it is done.
template <class Blemish, class IsOpen>
const Blemish* FirstOpen(const std::vector<Ref<Blemish>>& blemishes, IsOpen isOpen) {
  // Takes the blemishes in list order and dereferences each one it looks at, so the list must hold
  // no null up to the one found.
  const auto found = std::ranges::find_if(blemishes, [&](const auto& blemish) { return isOpen(*blemish); });
  return found == blemishes.end() ? nullptr : found->Get();
}

bool Shows(const Sprite& sprite) { return sprite.Object().IsActive() && sprite.colour.a > 0; }

// Whether something of its own is drawn over a blemish: the cream on a pimple, the glow of a soothed sore.
bool IsTended(const Sprite& blemish) {
  // The blemish is left out of the search, or its own colour would count as something drawn over
  // it.
  return std::ranges::any_of(blemish.Object().GetAllInChildren<Sprite>(),
                             [&](const Sprite* over) { return over != &blemish && over->colour.a > 0; });
}

bool IsBare(const Sprite& blemish) { return Shows(blemish) && !IsTended(blemish); }

// The elephant only notices that the work is done at the tool's next move.
void Stroke(Hand& hand) {
  const Vec2 middle = hand.Position();
  // From (100, 50) the hand goes to (70, 40), (130, 60) and back to (100, 50). The clamp keeps it
  // inside the view when a blemish lies near the edge.
  for (const Vec2 end : {middle - kStroke, middle + kStroke, middle}) {
    hand.MoveTo(Camera::Main().View().Clamp(end), kRubbingPace);
  }
}

void UseSpoon(Hand& hand, const Africa_Animals_Elephant& elephant, const SceneObject& spoon) {
  const auto& mud = elephant.script_ElephantDirtyController->list_DirtySprites;
  // A patch that still shows after one stroke is found again in the next round, so the loop ends
  // only when no patch shows.
  while (const Sprite* patch = FirstOpen(mud, Shows)) {
    hand.Carry(spoon, patch->Object().Position().xy());
    Stroke(hand);
    if (patch != mud.front().Get()) hand.Shot("elephant-rubbing");
  }
  Stroke(hand);
  hand.Wait(kBucketArrives);
  hand.Shot("elephant-bucket");
  DropIntoBucket(hand, elephant, spoon);
  hand.Wait(kSpoonFalls);
  hand.Shot("elephant-spoon-falls");
}

template <class Blemish, class IsOpen>
void Dab(Hand& hand, const SceneObject& tip, const std::vector<Ref<Blemish>>& blemishes, IsOpen isOpen,
         const std::string& moment) {
  while (const Blemish* blemish = FirstOpen(blemishes, isOpen)) {
    hand.Carry(tip, blemish->Object().Position().xy());
    Stroke(hand);
    // The first blemish of the list gets no picture, so a list of one gives none.
    if (blemish != blemishes.front().Get()) hand.Shot(moment);
  }
  // This extra stroke is the move at which the elephant notices the end, so it must come before
  // the release.
  Stroke(hand);
  hand.Release();
}

void UseTool(Hand& hand, const Africa_Animals_Elephant& elephant, SceneObject& tool) {
  hand.Shot("elephant-" + tool.name + "-out");
  if (!PickUp(hand, *elephant.script_MovingObjectController, tool)) return;
  if (const auto* cream = tool.Get<MedicalCream>()) {
    Dab(hand, *cream->workObjectGO, elephant.script_ElephantPimplesController->list_PimplesSprites, IsBare,
        "elephant-dabbing");
  } else if (const auto* swab = tool.Get<MedicalSwab>()) {
    Dab(
        hand, *swab->workPointGO, elephant.script_ElephantSoresController->list_Sores,
        [](const ElephantSores& sore) { return IsBare(*sore.selfSprite); }, "elephant-swabbing");
  } else {
    // Whatever is neither cream nor swab is used as the spoon.
    UseSpoon(hand, elephant, tool);
  }
}

}  // namespace

void PlayElephant(Hand& hand, const AnimalsGeneral& animal) {
  const auto& elephant = dynamic_cast<const Africa_Animals_Elephant&>(animal);
  if (TapToBegin(hand, elephant, "elephant") || TapWaitingPiece(hand, elephant, "elephant")) return;
  if (SceneObject* tool = FirstDraggable(*elephant.script_MovingObjectController))
    return UseTool(hand, elephant, *tool);
  // The lambda keeps its own Ref because GiveGift asks for the target only after it has picked up
  // the gift and waited, and the collider may be gone by then.
  const Ref<PolygonCollider> body = elephant.elephantPolygoneCollider2d;
  const auto onTheBody = [body] {
    if (!body) throw Stuck("the elephant's body has gone");
    return body->Bounds().Centre();
  };
  if (!GiveGift(hand, elephant.script_ElephantGiftBox.Get(), onTheBody, "elephant")) hand.Wait();
}

}  // namespace pip::playtest
