/*
 * Handles the gestures of the candy round: picking a candy up opens the monkey's mouth, and
 * letting it go either feeds the monkey or closes the mouth again.
 */
#include "worlds/africa/monkey/monkey_gift_box.h"

#include "journey/animals/gift_box.h"
#include "journey/hero/bat_controller.h"
#include "worlds/africa/monkey/monkey.h"

namespace pip {

namespace {

constexpr float kSmileAfterEating = 0.1f;
constexpr float kDoneAfterEating = 1;

}  // namespace

void MonkeyGiftBox::OnGiftBoxShowChild() { PlayVoice(VOICE_TYPE::AFRICA_MONKEY_EAT); }

void MonkeyGiftBox::OnMovingTouchDown() {
  GiftBoxController::OnMovingTouchDown();
  if (script_MovingObjectController->GetMoveObject()) script_Africa_Animals_Monkey->Animation().MouthOpen();
}

void MonkeyGiftBox::OnMovingTouchUp() {
  SceneObject* candy = script_MovingObjectController->GetMoveObject();
  if (!candy) return;
  Africa_Animals_MonkeyAnimation& monkey = script_Africa_Animals_Monkey->Animation();
  if (!DropGift(*this, *candy)) {
    monkey.MouthClose();
    return;
  }

  // The clip's length times what follows: if it lasts 2 seconds, the monkey turns happy at 2.1 and
  // the box hides at 3.
  const float eating = monkey.MouthEat();
  monkey.Happy(eating + kSmileAfterEating);
  PlaySound(SOUND_TYPE::EAT);
  BatAnimation().FaceHapy();
  Invoke(&GiftBoxController::HideBox, eating + kDoneAfterEating);
  candy->Destroy();
}

}  // namespace pip
