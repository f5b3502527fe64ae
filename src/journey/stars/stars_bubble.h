#pragma once

#include "engine/sprite.h"

namespace pip {

// The soap bubble that a taken star leaves. A candy inside it flies to the bat when it pops.
class StarsBubble : public Component {
 public:
  Ref<Sprite> spriteBubble;  // on a child, like the candy
  Ref<Sprite> spriteCandy;

  bool IsHasCandy() const { return isHasCandy; }
  void SetIsHasCandy(bool hasCandy);
  void Show();
  void DestroyBubble();

 private:
  void SetBubbleType();
  void OnBubbleUpdateColor(float val);
  void OnBubbleHideComplete();
  void OnCandyHideComplete();

  bool isHasCandy = false;
};

}  // namespace pip
