#pragma once

#include "engine/sprite.h"

namespace pip {

// A dry leaf for the bear's bedding. It takes one of the seven leaf images when it first comes to life.
class BearLeaf : public Component {
 public:
  static constexpr int kImages = 7;

  Callback<BearLeaf&> OnBearLeafShowComplete;
  Ref<Sprite> selfSprite;

  void Show(float delay);

 private:
  void OnStart() override;
  void OnShown() { OnBearLeafShowComplete(*this); }
};

}  // namespace pip
