/*
 * Starts a sprite's object below the view and tweens only its y back to the height it had at the
 * call, overshooting a little before it settles.
 */
#include "worlds/winter/bear/bear_rise.h"

#include "engine/tween.h"
#include "framework/motion/view_edges.h"

namespace pip {

namespace {

constexpr float kRiseTime = 1;

}  // namespace

void RiseIntoPlace(Sprite& sprite, float delay, Callback<> onRisen) {
  SceneObject& object = sprite.Object();
  object.SetActive(true);
  Vec3 start = object.Position();
  const float place = start.y;
  start.y = BelowView(sprite);
  object.SetPosition(start);
  tween::MoveTo(object, {.y = place},
                {.time = kRiseTime, .delay = delay, .ease = Ease::OutBack, .onComplete = std::move(onRisen)});
}

}  // namespace pip
