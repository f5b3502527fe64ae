/*
 * Turns the drag of a loose end into unrolling, and a fully unrolled bandage into one that falls.
 * The drag controller calls in on press, move and release; the move handler uses up the bandage's
 * length, and the release handler acts when none is left. The list of bandages and the drag
 * controller's list shrink together, and the second one decides when the task is over.
 */
#include "worlds/autumn/rabbit/rabbit_mummy_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "framework/audio/play.h"
#include "journey/animals/meeting.h"

namespace pip {

void RabbitMummyController::OnStart() {
  MovingObjectController& drag = *script_MovingObjectController;
  drag.SetIsWaitForMove(true);
  for (const auto& mummy : list_Mummy) drag.AddObjectToList(mummy->bandageGO);
  drag.OnMovePosition = Call(&RabbitMummyController::OnMovePosition);
  drag.OnMouseUp = Call(&RabbitMummyController::OnMouseUp);
  drag.OnMouseDown = Call(&RabbitMummyController::OnMouseDown);
}

void RabbitMummyController::StartHelp() {
  script_MovingObjectController->SetIsWaitForMove(false);
  // A bandage that is its own loose end is never the one that wags.
  std::vector<Ref<RabbitMummy>> wrapped;
  std::ranges::copy_if(list_Mummy, std::back_inserter(wrapped), [](const Ref<RabbitMummy>& mummy) {
    return mummy->bandageGO.Get() != &mummy->Object();
  });
  if (!wrapped.empty()) wrapped[RandomIndex(wrapped)]->BandageShakeStart();
}

void RabbitMummyController::StopHelp() {
  // Which bandage wags is not recorded, so all of them are put back to rest.
  for (const auto& mummy : list_Mummy) mummy->BandageShakeStop();
}

RabbitMummy* RabbitMummyController::GetMummy(const SceneObject* end) const {
  const auto found =
      std::ranges::find_if(list_Mummy, [end](const auto& mummy) { return mummy->bandageGO.Get() == end; });
  return found == list_Mummy.end() ? nullptr : found->Get();
}

void RabbitMummyController::OnMouseDown() {
  if (!script_MovingObjectController->GetMoveObject()) return;
  StopHelp();
  HideSkipButton();
}

Vec3 RabbitMummyController::OnMovePosition(Vec3 proposed) {
  MovingObjectController& drag = *script_MovingObjectController;
  SceneObject* held = drag.GetMoveObject();
  RabbitMummy* mummy = GetMummy(held);
  if (!mummy) return held ? held->Position() : proposed;
  if (mummy->bandageLen == 0) return proposed;

  const Vec3 end = held->Position();
  // Only the distance to the finger counts, not its direction, so pulling backwards unrolls too.
  // With 75 left, a move of 50 leaves 25; a further move of 40 is cut to 25 and leaves 0.
  const float d = std::min(Distance(end.xy(), proposed.xy()), mummy->bandageLen);
  mummy->bandageLen -= d;
  if (mummy->bandageLen <= 0) {
    mummy->bandageLen = 0;
    held->SetParent(Object().Parent());
    // The wrap now hangs from the end, so the free bandage follows the finger whole.
    mummy->Object().SetParent(*held);
  }
  PlayUnlessPlaying(SOUND_TYPE::ITEM_CLOTH);
  return {end.x + d * std::cos(mummy->bandageAngle), end.y + d * std::sin(mummy->bandageAngle),
          drag.GetMoveObjectStartPosition().z};
}

void RabbitMummyController::OnMouseUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  SceneObject* held = drag.GetMoveObject();
  if (!held) return;
  held->SetZ(drag.GetMoveObjectStartPosition().z);
  drag.SetMovingObjectNull();
  RabbitMummy* mummy = GetMummy(held);
  if (!mummy || mummy->bandageLen != 0) return;

  drag.RemoveObjectFromList(*held);
  // The wrap must leave the end before the end is hung under it, or each would be the other's
  // parent. The fall moves and destroys the wrap, and the end has to go with it.
  mummy->Object().SetParent(Object().Parent());
  held->SetParent(mummy->Object());
  mummy->FallDown();
  std::erase_if(list_Mummy, [mummy](const auto& each) { return each.Get() == mummy; });
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
  if (drag.GetObjectGOCount() == 0 && OnMummyRemoveComplete) {
    PlayVoice(VOICE_TYPE::AUTUMN_RABBIT_THIS);
    OnMummyRemoveComplete();
  }
}

}  // namespace pip
