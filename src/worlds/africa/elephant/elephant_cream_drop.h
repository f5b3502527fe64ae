#pragma once

#include "engine/sprite.h"

namespace pip {

// A dollop of cream that swells over a pimple, and takes it along as it fades.
class ElephatntCreamDrop : public Component {
 public:
  // Looks no different from 1, but marks a pimple as treated.
  static constexpr float kTreatedAlpha = 0.99f;

  Ref<Sprite> selfSprite;

  void StartDropShow(Sprite& _parentSprite);

 private:
  void StartDropHide();
  void OnColorUpdate(float alpha) { selfSprite->colour = parentSprite->colour = Colour::White(alpha); }
  void OnColorComplete() { Object().Destroy(); }

  Ref<Sprite> parentSprite;
};

}  // namespace pip
