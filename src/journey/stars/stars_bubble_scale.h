#pragma once

#include "engine/sprite.h"

namespace pip {

// Squashes a bubble's sprite without end, at a pace and depth drawn at its start.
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
