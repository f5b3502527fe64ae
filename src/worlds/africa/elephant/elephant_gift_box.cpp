/*
 * Hands the bow dropped on the elephant over to the animation, then destroys the dragged object
 * and hides the box.
 */
#include "worlds/africa/elephant/elephant_gift_box.h"

#include "framework/audio/play.h"
#include "journey/animals/gift_box.h"

namespace pip {

void ElephantGiftBox::OnGiftBoxShowChild() { PlayVoice(VOICE_TYPE::AFRICA_ELEPHANT_BOW); }

void ElephantGiftBox::OnMovingTouchUp() {
  SceneObject* bow = script_MovingObjectController->GetMoveObject();
  if (!bow || !DropGift(*this, *bow)) return;

  PlaySound(SOUND_TYPE::STAR_BELL);
  PlayVoice(VOICE_TYPE::TRUE);
  // The image name is read from the bow's sprite, so this must come before Destroy.
  script_Africa_Animals_ElephantAnimation->ShowBow(bow->Get<Sprite>()->ImageName());
  script_Africa_Animals_ElephantAnimation->Happy();
  bow->Destroy();
  HideBox();
}

}  // namespace pip
