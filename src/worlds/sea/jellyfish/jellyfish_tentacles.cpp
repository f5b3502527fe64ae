/*
 * Gives a tentacle's bone a random swing that then repeats without further code.
 */
#include "worlds/sea/jellyfish/jellyfish_tentacles.h"

#include "engine/random.h"
#include "engine/tween.h"

namespace pip {

void JellyfishTentacles::OnStart() {
  const float angle = RandomReal(angleRotation.x, angleRotation.y);
  const float sign = RandomInt(0, 100) <= 50 ? 1.f : -1.f;  // 51 of the hundred swing one way
  SceneObject& bone = Object();
  const float rest = bone.LocalRotation();
  // Starting at the far end makes the tween run between there and rest: with rest 10 and a swing
  // of +5, it goes from 15 to 10 and back.
  bone.SetLocalRotation(rest + sign * angle);
  tween::RotateTo(bone, rest,
                  {.time = RandomReal(timeRange.x, timeRange.y),
                   .ease = Ease::InOutSine,
                   .loop = Loop::PingPong,
                   .local = true});
}

}  // namespace pip
