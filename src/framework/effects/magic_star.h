#pragma once

#include "engine/sprite.h"

namespace pip {

// One sparkle: it rises, swells, fades and spins, over and over.
class MagicStar : public Component {
 public:
  Ref<Sprite> selfSprite;
  Vec3 selfStartPos;    // local
  bool isStop = false;  // it ends with the cycle that it is in

  void OnStartShine();

 private:
  void OnStart() override;
  void OnShineComplete();
  void OnUpdateValue(float val);

  float moveUp = 0;
};

}  // namespace pip
