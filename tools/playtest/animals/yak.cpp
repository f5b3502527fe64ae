#include "worlds/winter/yak/yak.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/camera.h"
#include "engine/tween.h"
#include "journey/medical/instrument_hammer.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kSettles = 0.3f;
constexpr float kMunching = 0.4f;

// A child knows that a yak eats what grows, and tells it by the picture.
bool LooksLikeYakFood(const YakFood& food) {
  constexpr std::string_view kGrows[] = {"apple", "berry", "clower", "flower", "grass"};
  return std::ranges::count(kGrows, food.selfSprite->ImageName()) > 0;
}

// A board goes onto the ghost of itself that glows on the stairs while it is held.
void LayBoard(Hand& hand, const MovingObjectController& drag, SceneObject& object) {
  const YakBoard& board = *object.Get<YakBoard>();
  if (!PickUp(hand, drag, object)) return;
  hand.Carry(object, board.spritePos->Object().Position().xy());
  hand.Shot("yak-board-on-its-marker");
  hand.Release();
  hand.Wait(kSettles);
}

// The nails lie across one another, and the one that comes up in the hand goes where a board crosses a post
// and no nail stands yet.
void SetNail(Hand& hand, const Winter_Animals_Yak& yak, Vec2 aim) {
  const MovingObjectController& drag = *yak.script_MovingObjectController;
  if (yak.list_NailsPos->empty()) return hand.Wait();
  hand.Press(aim);
  SceneObject* held = drag.GetMoveObject();
  if (!held || !held->Get<YakNail>()) {
    hand.Release();
    return hand.Wait();
  }
  hand.Carry(*held, yak.list_NailsPos->front()->Position().xy());
  hand.Shot("yak-nail-set");
  hand.Release();
  hand.Wait(kSettles);
}

// A loose nail that shows, where the hammer does not lie over it.
std::optional<Vec2> LooseNail(const Winter_Animals_Yak& yak, const InstrumentHammer* hammer) {
  for (const auto& object : yak.script_MovingObjectController->GetListGO()) {
    const auto* nail = object && object->IsActive() ? object->Get<YakNail>() : nullptr;
    if (!nail || tween::Has(*object, tween::Kind::Move)) continue;
    const Vec2 aim = Hand::Aim(nail->selfSprite->Bounds(), "nail");
    if (hammer && hammer->selfSprite->Bounds().Contains(aim)) continue;
    return aim;
  }
  return std::nullopt;
}

// Takes the hammer off the nails that it hides.
void MoveHammerAside(Hand& hand, const Winter_Animals_Yak& yak, SceneObject& hammer) {
  if (!PickUp(hand, *yak.script_MovingObjectController, hammer)) return;
  hand.Carry(hammer, Camera::Main().View().Centre());
  hand.Release();
  hand.Wait(kSettles);
}

// The hammer's face goes down on the head of a nail that stands in the wood and is not driven in yet.
void Strike(Hand& hand, const Winter_Animals_Yak& yak, SceneObject& object) {
  const auto& hammer = *object.Get<InstrumentHammer>();
  const auto standing = std::ranges::find_if(yak.List_Nails(), [](const auto& nail) {
    return nail->IsInPos() && nail->selfSprite->ImageName() == "nail";
  });
  if (standing == yak.List_Nails().end()) return hand.Wait();
  if (!PickUp(hand, *yak.script_MovingObjectController, object)) return;
  hand.Carry([&hammer] { return hammer.workPointsGO->Position().xy(); },
             (*standing)->workPointGO->Position().xy());
  hand.Shot("yak-nail-struck");
  hand.Release();
  hand.Wait(kSettles);
}

void Feed(Hand& hand, const Winter_Animals_Yak& yak) {
  const YakFoodController& meal = *yak.script_YakFoodController;
  for (const auto& food : meal.List_Food()) {
    if (!LooksLikeYakFood(*food)) continue;
    hand.Shot("yak-foods");
    if (!PickUp(hand, *meal.script_MovingObjectController, food->Object())) return;
    hand.Carry(food->Object(), MouthOf(yak)());
    hand.Shot("yak-feeding");
    hand.Release();
    hand.Wait(kMunching);
    return;
  }
  hand.Wait();
}

}  // namespace

void PlayYak(Hand& hand, const AnimalsGeneral& animal) {
  const auto& yak = dynamic_cast<const Winter_Animals_Yak&>(animal);
  if (TapToBegin(hand, yak, "yak")) return;
  if (TapWaitingPiece(hand, yak, "yak")) return;
  if (SceneObject* board = FirstDraggable(*yak.script_YakStairsController->script_MovingObjectController)) {
    return LayBoard(hand, *yak.script_YakStairsController->script_MovingObjectController, *board);
  }
  const MovingObjectController& drag = *yak.script_MovingObjectController;
  if (!drag.isWaitForMove) {
    SceneObject* hammer = nullptr;
    bool anyLoose = false;
    for (const auto& object : drag.GetListGO()) {
      if (!object || !object->IsActive()) continue;
      if (object->Get<InstrumentHammer>()) hammer = object.Get();
      if (object->Get<YakNail>()) anyLoose = true;
    }
    const auto* tool = hammer ? hammer->Get<InstrumentHammer>() : nullptr;
    if (anyLoose) {
      if (const auto aim = LooseNail(yak, tool)) return SetNail(hand, yak, *aim);
      if (hammer) return MoveHammerAside(hand, yak, *hammer);
      return hand.Wait();
    }
    if (hammer) return Strike(hand, yak, *hammer);
  }
  if (FirstDraggable(*yak.script_YakFoodController->script_MovingObjectController)) return Feed(hand, yak);
  hand.Wait();
}

}  // namespace pip::playtest
