/*
 * Scatters the seaweed over the jellyfish and takes it off piece by piece. The controller starts
 * paused, and whoever starts the game opens it. Any release of a held piece counts as pulled off,
 * however short the drag: the piece falls, leaves the drag and the list at once, and is destroyed
 * only after its fall.
 */
#include "worlds/sea/jellyfish/jellyfish_algae.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/random.h"
#include "framework/audio/play.h"
#include "journey/animals/fall_off.h"
#include "journey/animals/meeting.h"

namespace pip {

void JellyfishAlgae::SetAlgaeId(int id) {
  algaeId = id;
  selfSprite->SetImage("algae" + std::to_string(id));
}

void JellyfishAlgae::FallDown() {
  FallOffScreen(*selfSprite, Object().Position().y, Call(&JellyfishAlgae::OnFallDownComplete));
}

void JellyfishAlgaeController::OnStart() {
  GenerateAlgae();
  script_MovingObjectController->SetIsWaitForMove(true);
  script_MovingObjectController->OnMouseUp = Call(&JellyfishAlgaeController::OnMouseUp);
}

void JellyfishAlgaeController::GenerateAlgae() {
  for (int i = 0; i < kAlgae; ++i) {
    auto& alga = Instantiate<JellyfishAlgae>(prefab_Algae);
    alga.SetAlgaeId(RandomInt(1, JellyfishAlgae::kKinds + 1));
    SceneObject& object = alga.Object();
    object.SetParent(Object());
    // Each piece lies 0.1 in front of the one before, from 0 to -0.4, so overlapping pieces have a
    // fixed order.
    object.SetLocalPosition(
        {RandomReal(-kSpread, kSpread), RandomReal(-kSpread, kSpread), -0.1f * static_cast<float>(i)});
    // The angle is drawn before the piece joins the list, so it is not compared with its own.
    object.SetLocalRotation(GetRotation());
    list_Algaes.push_back(alga);
    script_MovingObjectController->AddObjectToList(object);
  }
}

// The plain difference of the angles, with no wrapping: 2 and 358 lie far apart.
float JellyfishAlgaeController::GetRotation() const {
  float angle = 0;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    angle = RandomReal(0, 360);
    const bool apart = std::ranges::none_of(list_Algaes, [angle](const Ref<JellyfishAlgae>& alga) {
      return alga && std::abs(alga->Object().LocalRotation() - angle) < kApart;
    });
    if (apart) break;
  }
  // If no draw was far enough from the others, the last one is used as it is.
  return angle;
}

void JellyfishAlgaeController::OnMouseUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  SceneObject* held = drag.GetMoveObject();
  JellyfishAlgae* alga = held ? held->Get<JellyfishAlgae>() : nullptr;
  if (!alga) return;
  HideSkipButton();
  alga->FallDown();
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
  drag.SetMovingObjectNull();
  drag.RemoveObjectFromList(*held);
  std::erase_if(list_Algaes, [alga](const Ref<JellyfishAlgae>& each) { return !each || each.Get() == alga; });
  if (list_Algaes.empty() && OnJellyfishAlgaeComplete) {
    OnJellyfishAlgaeComplete();
    // Comes after the callback, so a drag that the callback opens has to belong to another
    // controller.
    drag.SetIsWaitForMove(true);
  }
}

}  // namespace pip
