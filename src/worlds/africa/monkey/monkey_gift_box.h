#pragma once

#include "framework/ui/gift_box_controller.h"

namespace pip {

class Africa_Animals_Monkey;

// The box of candies. The monkey opens its mouth for the chosen one, and eats it when it is let go on it.
class MonkeyGiftBox : public GiftBoxController {
 public:
  // Given before Show.
  Ref<Africa_Animals_Monkey> Script_Africa_Animals_Monkey() const { return script_Africa_Animals_Monkey; }
  void SetScript_Africa_Animals_Monkey(Ref<Africa_Animals_Monkey> monkey) {
    script_Africa_Animals_Monkey = monkey;
  }

 private:
  void OnCreate() override { OnGiftBoxShow = Call(&MonkeyGiftBox::OnGiftBoxShowChild); }
  void OnGiftBoxShowChild();
  void OnMovingTouchDown() override;
  void OnMovingTouchUp() override;

  Ref<Africa_Animals_Monkey> script_Africa_Animals_Monkey;
};

}  // namespace pip
