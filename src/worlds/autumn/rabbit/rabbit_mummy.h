#pragma once

#include "engine/sprite.h"

namespace pip {

// One of the rabbit's old bandages: the wrap, on this object, and its loose end, which the child pulls. The
// end lies beneath the wrap and comes out along one direction until the bandage's length is used up.
class RabbitMummy : public Component {
 public:
  static constexpr float kHintAngle = 15;

  Ref<Sprite> selfSprite;      // the wrap; its height sets where the fall ends
  Ref<SceneObject> bandageGO;  // the loose end
  float bandageAngle = 0;      // the way it unrolls, in radians from the world's x axis
  float bandageLen = 0;        // still to unroll; 0 when it is free

  // The loose end's rest pose, recorded once.
  void OnInit();
  // The loose end wags, and again every 2 s.
  void BandageShakeStart();
  void BandageShakeStop();
  // Off the bottom of the view, turning, and then gone.
  void FallDown();

  float BandageStartAngle() const { return bandageStartAngle; }

 private:
  void OnStart() override { OnInit(); }

  float bandageStartAngle = 0;
  bool isInit = false;
};

}  // namespace pip
