/*
 * Hands the boards to the mover as they finish rising and judges each release. `list_Boards` holds
 * the boards still to be laid, and the task is complete when it runs empty. The board itself
 * decides whether it lies near enough; this controller then takes it out of play or puts it back.
 */
#include "worlds/winter/yak/yak_stairs_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kStagger = 0.1f;
constexpr float kVoiceDelay = 1;
constexpr float kFaceTime = 1;

}  // namespace

void YakStairsController::OnStart() {
  script_MovingObjectController->OnMouseDown = Call(&YakStairsController::OnMouseDown);
  script_MovingObjectController->OnMouseUp = Call(&YakStairsController::OnMouseUp);
}

void YakStairsController::ShowBoards() {
  // Drawing from a copy leaves `list_Boards` whole, as it has to count down by boards laid and not
  // by boards shown. Three boards start at 0, 0.1 and 0.2 seconds.
  std::vector<Ref<YakBoard>> boards = list_Boards;
  for (int k = 0; !boards.empty(); ++k) {
    YakBoard& board = *TakeRandom(boards);
    board.OnYakBoardShowComplete = Call(&YakStairsController::OnYakBoardShowComplete);
    board.Show(kStagger * static_cast<float>(k));
  }
  PlayVoice(VOICE_TYPE::WINTER_YAK_STAIR, kVoiceDelay);
}

void YakStairsController::OnYakBoardShowComplete(YakBoard& board) {
  // Listed only now, so that a board cannot be dragged while its rise is still moving it.
  script_MovingObjectController->AddObjectToList(board.Object());
}

YakBoard* YakStairsController::HeldBoard() const {
  SceneObject* held = script_MovingObjectController->GetMoveObject();
  return held ? held->Get<YakBoard>() : nullptr;
}

void YakStairsController::OnMouseDown() {
  if (YakBoard* board = HeldBoard()) board->TouchDown();
}

void YakStairsController::OnMouseUp() {
  // Read before the mover lets go, because `HeldBoard` asks the mover what it holds.
  YakBoard* board = HeldBoard();
  MovingObjectController& mover = *script_MovingObjectController;
  mover.SetMovingObjectNull();
  if (!board) return;
  Winter_Animals_YakAnimation& yak = *script_Winter_Animals_YakAnimation;
  if (board->CheckTouchUp()) {
    // Off the mover's list, a laid board can no longer be picked up.
    mover.RemoveObjectFromList(board->Object());
    std::erase(list_Boards, Ref<YakBoard>(*board));
    yak.Happy();
    PlaySound(SOUND_TYPE::ITEM_WOOD);
  } else {
    board->Object().SetPosition(mover.GetMoveObjectStartPosition());
    PlaySound(SOUND_TYPE::FALSE);
  }
  if (list_Boards.empty() && OnYakStairsControllerComplete) {
    OnYakStairsControllerComplete();
    yak.Normal(kFaceTime);
  } else {
    yak.Sad(kFaceTime);
  }
}

}  // namespace pip
