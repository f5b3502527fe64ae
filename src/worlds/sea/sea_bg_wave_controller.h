#pragma once

#include "engine/component.h"
#include "engine/sprite.h"

namespace pip {

// A wave that drifts towards the beach, fading in and out, again and again.
class SeaBgWaveController : public Component {
 public:
  Ref<Sprite> selfSprite;

  void StartWave();

 private:
  void OnStart() override;
  void OnColorUpdate(float val);

  Vec3 startPos;
};

}  // namespace pip
