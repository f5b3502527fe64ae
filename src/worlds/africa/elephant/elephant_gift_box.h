#pragma once

#include "framework/ui/gift_box_controller.h"
#include "worlds/africa/elephant/elephant_animation.h"

namespace pip {

// The box of bows. The chosen one is given by dropping it anywhere on the elephant.
class ElephantGiftBox : public GiftBoxController {
 public:
  // Given before Show.
  Ref<Africa_Animals_ElephantAnimation> Script_Africa_Animals_ElephantAnimation() const {
    return script_Africa_Animals_ElephantAnimation;
  }
  void SetScript_Africa_Animals_ElephantAnimation(Ref<Africa_Animals_ElephantAnimation> animation) {
    script_Africa_Animals_ElephantAnimation = animation;
  }

 private:
  void OnCreate() override { OnGiftBoxShow = Call(&ElephantGiftBox::OnGiftBoxShowChild); }
  void OnGiftBoxShowChild();
  void OnMovingTouchUp() override;

  Ref<Africa_Animals_ElephantAnimation> script_Africa_Animals_ElephantAnimation;
};

}  // namespace pip
