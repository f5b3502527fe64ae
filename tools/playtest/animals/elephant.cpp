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

// Where the work is, or none when it is done.
template <class Blemish, class IsOpen>
const Blemish* FirstOpen(const std::vector<Ref<Blemish>>& blemishes, IsOpen isOpen) {
  const auto found = std::ranges::find_if(blemishes, [&](const auto& blemish) { return isOpen(*blemish); });
  return found == blemishes.end() ? nullptr : found->Get();
}

// The elephant only notices that the work is done at the tool's next move.
void Stroke(Hand& hand) {
  const Vec2 middle = hand.Position();
  for (const Vec2 end : {middle - kStroke, middle + kStroke, middle}) {
    hand.MoveTo(Camera::Main().View().Clamp(end), kRubbingPace);
  }
}

void UseSpoon(Hand& hand, Africa_Animals_Elephant& elephant, SceneObject& spoon) {
  const auto& mud = elephant.script_ElephantDirtyController->list_DirtySprites;
  while (const Sprite* patch = FirstOpen(mud, [](const Sprite& sprite) { return sprite.colour.a > 0; })) {
    hand.Carry(spoon, patch->Object().Position().xy());
    Stroke(hand);
    if (patch != mud.front().Get()) hand.Shot("elephant-rubbing");
  }
  Stroke(hand);
  hand.Wait(1.2f);
  hand.Shot("elephant-bucket");
  DropIntoBucket(hand, elephant, spoon);
  hand.Wait(0.3f);
  hand.Shot("elephant-spoon-falls");
}

template <class Blemish, class IsOpen>
void Dab(Hand& hand, const SceneObject& tip, const std::vector<Ref<Blemish>>& blemishes, IsOpen isOpen,
         const std::string& moment) {
  while (const Blemish* blemish = FirstOpen(blemishes, isOpen)) {
    hand.Carry(tip, blemish->Object().Position().xy());
    Stroke(hand);
    if (blemish != blemishes.front().Get()) hand.Shot(moment);
  }
  Stroke(hand);
  hand.Release();
}

void UseTool(Hand& hand, Africa_Animals_Elephant& elephant, SceneObject& tool) {
  hand.Shot("elephant-" + tool.name + "-out");
  if (!PickUp(hand, *elephant.script_MovingObjectController, tool)) return;
  if (const auto* cream = tool.Get<MedicalCream>()) {
    Dab(
        hand, *cream->workObjectGO, elephant.script_ElephantPimplesController->list_PimplesSprites,
        [](const Sprite& pimple) { return pimple.colour.a >= 1; }, "elephant-dabbing");
  } else if (const auto* swab = tool.Get<MedicalSwab>()) {
    Dab(
        hand, *swab->workPointGO, elephant.script_ElephantSoresController->list_Sores,
        [](const ElephantSores& sore) { return !sore.IsTreat(); }, "elephant-swabbing");
  } else {
    UseSpoon(hand, elephant, tool);
  }
}

bool GiveBow(Hand& hand, Africa_Animals_Elephant& elephant) {
  const Ref<ElephantGiftBox> box = elephant.script_ElephantGiftBox;
  SceneObject* bow = box ? FirstDraggable(*box->script_MovingObjectController) : nullptr;
  if (!bow) return false;
  hand.Shot("elephant-bows");
  if (!PickUp(hand, *box->script_MovingObjectController, *bow)) return true;
  hand.Carry(*bow, elephant.elephantPolygoneCollider2d->Bounds().Centre());
  hand.Release();
  hand.Wait(1.2f);
  hand.Shot("elephant-healed");
  return true;
}

}  // namespace

void PlayElephant(Hand& hand, AnimalsGeneral& animal) {
  auto& elephant = dynamic_cast<Africa_Animals_Elephant&>(animal);
  if (TapToBegin(hand, elephant, "elephant") || TapWaitingPiece(hand, elephant, "elephant")) return;
  if (SceneObject* tool = FirstDraggable(*elephant.script_MovingObjectController))
    return UseTool(hand, elephant, *tool);
  if (!GiveBow(hand, elephant)) hand.Wait();
}

}  // namespace pip::playtest
