#include "worlds/africa/elephant/elephant_gift_box.h"

#include "framework/audio/play.h"
#include "journey/animals/gift_box.h"

namespace pip {

namespace {

constexpr float kBeforeTheBat = 0.1f;

}  // namespace

void ElephantGiftBox::OnGiftBoxShowChild() { PlayVoice(VOICE_TYPE::AFRICA_ELEPHANT_BOW); }

void ElephantGiftBox::OnMovingTouchUp() {
  SceneObject* bow = script_MovingObjectController->GetMoveObject();
  if (!bow) return;
  script_MovingObjectController->SetMovingObjectNull();
  if (!animalCollider->Bounds().Contains(bow->Position().xy())) {
    LeaveGift(*bow, kBeforeTheBat);
    return;
  }

  PlaySound(SOUND_TYPE::STAR_BELL);
  PlayVoice(VOICE_TYPE::TRUE);
  isGiftComplete = true;
  script_MovingObjectController->RemoveAllObjectFromList();
  script_Africa_Animals_ElephantAnimation->ShowBow(bow->Get<Sprite>()->ImageName());
  script_Africa_Animals_ElephantAnimation->Happy();
  bow->Destroy();
  HideBox();
}

}  // namespace pip
