#pragma once

#include "journey/animals/patient.h"
#include "worlds/africa/monkey/monkey_animation.h"
#include "worlds/africa/monkey/monkey_cage_controller.h"
#include "worlds/africa/monkey/monkey_gift_box.h"
#include "worlds/africa/monkey/monkey_move.h"

namespace pip {

// The child finds the keys to the three locks of the monkey's cage, and then gives it a candy.
class Africa_Animals_Monkey : public Patient<AnimalsGeneral> {
 public:
  Africa_Animals_Monkey();

  Ref<Africa_Animals_MonkeyAnimation> script_Africa_Animals_MonkeyAnimation;
  Ref<MonkeyCageController> script_MonkeyCageController;
  Ref<MonkeyMove> script_MonkeyMove;
  Ref<MonkeyGiftBox> script_MonkeyGiftBox;
  Ref<PolygonCollider> monkeyCollider2d;  // only its bounds are used, so it stays switched off

  Africa_Animals_MonkeyAnimation& Animation() const { return *script_Africa_Animals_MonkeyAnimation; }

 private:
  using Monkey = Africa_Animals_Monkey;

  void OnStart() override;
  void RemoveDecorationObj();
  void BeginTreatment() override { ShowItemNext(); }

  // The steps.
  void ShowKeys3();
  void ShowKeys6() { ShowKeys(6); }
  void ShowKeys9() { ShowKeys(9); }
  void HideCage();
  void ShowGift();
  void ShowKeys(int madeInAll);

  void OnKeyShowComplete();
  void OnKeyHideComplete() { ShowItemNext(); }
  void OnCageHideComplete();
  void OnGiftBoxComplete();

  void OnMovingObjectTouchDown() override;
  void OnMovingObjectTouchUp() override;
  // Both are false for anything but a key.
  bool CheckKeyDown(SceneObject& held);
  bool CheckKeyUp(SceneObject& held);
};

}  // namespace pip
