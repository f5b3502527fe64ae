#pragma once

#include "engine/sprite.h"

namespace pip {

class HedgehogFur;

// A little germ that lives in one tuft of the hedgehog's fur. It grows in, rises above its tuft, waits and
// sinks back; while it is out the child can catch it.
class HedgehogMicrobe : public Component {
 public:
  using actionHedgehogMicrobe = Callback<HedgehogMicrobe*>;

  static constexpr int kTypes = 8;  // types are numbered from 1, each with its colour

  actionHedgehogMicrobe OnHedgehogMicrobeShow;  // it has grown in, and can be caught
  actionHedgehogMicrobe OnHedgehogMicrobeHide;  // it has sunk back into its tuft
  Ref<Sprite> selfSprite;
  Ref<HedgehogFur> script_HedgehogFur;  // empty once the tuft has burst
  Vec2 startScale;

  int SelfType() const { return selfType; }
  // Shows the image of that type.
  void SetSelfType(int type);

  void Show();
  void Hide(float delay);
  // Back above its tuft, from where it sinks at once.
  void SetHidePos();

 private:
  void OnStart() override;
  // How high it rises above its tuft.
  float RiseHeight() const { return height * 2 / 3; }

  void OnScaleUpdate(float value) { selfSprite->scale = {value, value}; }
  void OnScaleComplete();
  void OnMoveShowComplete() { Hide(kWaitOut); }
  void OnMoveHideComplete();

  static constexpr float kWaitOut = 0.5f;

  int selfType = 1;
  float height = 0;  // of its image as drawn
};

}  // namespace pip
