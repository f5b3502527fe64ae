#pragma once

#include "framework/ui/gift_box_controller.h"
#include "worlds/africa/elephant/elephant_animation.h"

namespace pip {

// The box of bows. The chosen one is given by dropping it anywhere on the elephant.
class ElephantGiftBox : public GiftBoxController {
 public:
  Ref<Africa_Animals_ElephantAnimation> script_Africa_Animals_ElephantAnimation;  // given before Show

 private:
  void OnCreate() override { OnGiftBoxShow = Call(&ElephantGiftBox::OnGiftBoxShowChild); }
  void OnGiftBoxShowChild();
  void OnMovingTouchUp() override;
};

}  // namespace pip
