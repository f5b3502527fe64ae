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

// Makes a sprite wobble like jelly: its width shrinks while its height grows, and back.
class StarsBubbleScale : public Component {
 public:
  static constexpr float scaleUp = 0.5f;

  Ref<Sprite> selfSprite;

 private:
  using Self = StarsBubbleScale;

  void OnStart() override;
  void ScaleXUp() { Swing(true, &Self::UpdateScaleX, &Self::ScaleXDown); }
  void ScaleXDown() { Swing(false, &Self::UpdateScaleX, &Self::ScaleXUp); }
  void ScaleYUp() { Swing(true, &Self::UpdateScaleY, &Self::ScaleYDown); }
  void ScaleYDown() { Swing(false, &Self::UpdateScaleY, &Self::ScaleYUp); }
  void Swing(bool up, void (Self::*update)(float), void (Self::*next)());
  void UpdateScaleX(float value) { selfSprite->scale.x = value; }
  void UpdateScaleY(float value) { selfSprite->scale.y = value; }

  float scaleDown = 0.45f;
  float time = 1;  // of one swing
};

}  // namespace pip
