/*
 * Runs the stone task from the first rise to the last stone laid. ShowStones marks the spots,
 * raises the stones and starts the wait for a hint; a stone joins the drag only once it has risen.
 * A press ends the hints, and a release either places the stone and takes it off both lists or
 * sends it back and counts a miss. The task is complete when list_Stones is empty.
 */
#include "worlds/winter/bear/bear_stones_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kRiseStagger = 0.1f;
constexpr float kFaceBack = 1;

}  // namespace

void BearStonesController::OnStart() {
  script_MovingObjectController->OnMouseUp = Call(&BearStonesController::OnMouseUp);
  script_MovingObjectController->OnMouseDown = Call(&BearStonesController::OnMouseDown);
}

void BearStonesController::ShowStones() {
  // The spots are marked on the rim only once there are stones to lay there.
  for (const auto& stone : list_Stones) {
    for (const auto& spot : stone->list_PositionsGO) {
      if (spot) spot->SetActive(true);
    }
  }
  // Works on a copy, since TakeRandom empties it and list_Stones must keep the stones still to be
  // placed.
  std::vector<Ref<BearStone>> order = list_Stones;
  for (int k = 0; !order.empty(); ++k) {
    BearStone& stone = *TakeRandom(order);
    stone.OnBearStoneShowComplete = Call(&BearStonesController::OnBearStoneShowComplete);
    // Five stones get delays of 0, 0.1, 0.2, 0.3 and 0.4 s, in random order.
    stone.Show(kRiseStagger * static_cast<float>(k));
  }
  StartHelpTimer();
  QueueVoice(VOICE_TYPE::WINTER_BEAR_STONES);
}

void BearStonesController::OnBearStoneShowComplete(BearStone& stone) {
  script_MovingObjectController->AddObjectToList(stone.Object());
}

void BearStonesController::ShowHelp() {
  std::erase_if(list_Stones, [](const Ref<BearStone>& stone) { return !stone; });
  if (list_Stones.empty()) return;
  // The glow pulses until HideHelp; the timer is not started again here.
  list_Stones[RandomIndex(list_Stones)]->ShowHelpStart();
}

void BearStonesController::HideHelp() {
  CancelInvoke(&BearStonesController::ShowHelp);
  for (const auto& stone : list_Stones) {
    if (stone) stone->ShowHelpEnd();
  }
}

BearStone* BearStonesController::HeldStone() const {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  return held ? held->Get<BearStone>() : nullptr;
}

void BearStonesController::OnMouseDown() {
  BearStone* stone = HeldStone();
  if (!stone) return;
  HideHelp();
  // The fourth miss in a row is the first to pass the limit of 3, so the hint comes with the press
  // after it. Placing a stone sets the count back to 0.
  if (fallCount > kMissesBeforeHint) {
    stone->PutDown();
    stone->ShowHelpStart();
  }
}

void BearStonesController::OnMouseUp() {
  BearStone* stone = HeldStone();
  if (!stone) return;
  stone->ShowHelpEnd();
  stone->PutUp();
  MovingObjectController& drag = *script_MovingObjectController;
  // Read while the drag still holds the stone, as the place to return to if no spot is in reach.
  const Vec3 pickedUpAt = drag.GetMoveObjectStartPosition();
  drag.SetMovingObjectNull();
  Winter_Animals_BearAnimation& bear = *script_Winter_Animals_BearAnimation;
  if (stone->CheckPosition()) {
    drag.RemoveObjectFromList(stone->Object());
    std::erase_if(list_Stones, [stone](const Ref<BearStone>& each) { return each.Get() == stone; });
    fallCount = 0;
    bear.Happy();
    PlaySound(SOUND_TYPE::ITEM_STONE);
  } else {
    stone->Object().SetPosition(pickedUpAt);
    ++fallCount;
    bear.Sad();
  }
  // The stones are done when none is left to place, not when the drag has none: the later ones join it only
  // as they arrive.
  if (!list_Stones.empty() || isComplete || !OnBearStonesControllerComplete) {
    if (!isComplete) StartHelpTimer();
  } else {
    isComplete = true;
    OnBearStonesControllerComplete();
  }
  bear.Normal(kFaceBack);
}

}  // namespace pip
