/*
 * Drops things with a random turn, either to a given height or out of the view, where the time
 * follows from the height at which the fall begins.
 */
#include "journey/animals/fall_off.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/motion/view_edges.h"

namespace pip {

namespace {

constexpr float kFallSpeed = 750;
constexpr float kTurnEndsEarlier = 0.1f;

}  // namespace

void TumbleTo(SceneObject& object, float y, float time, Callback<> onFallen) {
  tween::MoveTo(object, {.y = y}, {.time = time, .ease = Ease::InBack, .onComplete = std::move(onFallen)});
  // The turn ends 0.1 seconds before the fall, so it is over when onFallen may destroy the object;
  // time has to be longer than that.
  tween::RotateTo(object, static_cast<float>(RandomInt(-180, 180)),
                  {.time = time - kTurnEndsEarlier, .ease = Ease::Linear});
}

void FallOffScreen(Sprite& sprite, float startY, Callback<> onFallen) {
  // From startY 150 with a view 600 high, the way is 750 and takes one second.
  const float time = std::abs(startY + Camera::Main().View().height) / kFallSpeed;
  TumbleTo(sprite.Object(), WellBelowView(sprite), time, std::move(onFallen));
}

void FallOffScreen(Sprite& sprite) {
  FallOffScreen(sprite, sprite.Object().Position().y, sprite.Call([&sprite] { sprite.Object().Destroy(); }));
}

}  // namespace pip
