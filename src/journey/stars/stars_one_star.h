#pragma once

#include "engine/sprite.h"

namespace pip {

// One star of a figure. It sways, pulses while it is the one to touch, and flies off when taken.
class StarsOneStar : public Component {
 public:
  static constexpr float kDimScale = 0.44f;  // of its sprite

  Ref<Sprite> selfSprite;
  Ref<StarsOneStar> nextStar;  // none at the end of the chain

  // Its look, from 1 to 4.
  int StarType() const { return starType; }
  void SetStarType(int type);
  bool IsStarActive() const { return isStarActive; }
  void SetIsStarActive(bool lit);
  void Hide();

 private:
  static constexpr float pulseTime = 1;

  void OnStart() override;
  void Init();
  void OnSetActiveComplete();
  void OnScaleUpdate(float scale) { selfSprite->scale = {scale, scale}; }
  void OnHideComplete() { Object().Destroy(); }

  int starType = 1;
  bool isStarActive = false;
  bool isInit = false;
};

}  // namespace pip
