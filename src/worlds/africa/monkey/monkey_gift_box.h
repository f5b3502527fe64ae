#pragma once

#include "framework/ui/gift_box_controller.h"

namespace pip {

class Africa_Animals_Monkey;

// The box of candies. The monkey opens its mouth for the chosen one, and eats it when it is let go on it.
class MonkeyGiftBox : public GiftBoxController {
 public:
  Ref<Africa_Animals_Monkey> script_Africa_Animals_Monkey;  // given before Show

 private:
  void OnCreate() override { OnGiftBoxShow = Call(&MonkeyGiftBox::OnGiftBoxShowChild); }
  void OnGiftBoxShowChild();
  void OnMovingTouchDown() override;
  void OnMovingTouchUp() override;
};

}  // namespace pip
