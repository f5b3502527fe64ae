/*
 * Moves one filling by tweens: up into view, down out of it, or into a tooth. Show and Hide change
 * only the height, while Add works by scale and passes the hole on to OnAddComplete, which makes
 * the jump while the filling has no size.
 */
#include "worlds/autumn/wolf/wolf_filling.h"

#include <string>

#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"
#include "framework/stage/depth.h"

namespace pip {

namespace {

constexpr float kRiseTime = 1;
constexpr float kShrinkTime = 0.25f;
constexpr Vec3 kBeforeTheHole{0, 0, -depth::kStep};

}  // namespace

void WolfFilling::SetColor(int col) { selfSprite->SetImage("filling_" + std::to_string(col)); }

float WolfFilling::BelowTheView() const { return BelowView(*selfSprite); }

void WolfFilling::Show(float delay) {
  // The present height is the goal, so the caller must place the filling first; it then drops
  // below the view at once, even when the rise is delayed.
  Vec3 start = Object().Position();
  const float place = start.y;
  start.y = BelowTheView();
  Object().SetPosition(start);
  tween::MoveTo(Object(), {.y = place}, {.time = kRiseTime, .delay = delay, .ease = Ease::OutBack});
}

void WolfFilling::Hide(float delay) {
  // A rise that has yet to begin would otherwise replace the fall, and the filling would stay for good.
  tween::Stop(Object());
  tween::MoveTo(Object(), {.y = BelowTheView()},
                {.time = kRiseTime,
                 .delay = delay,
                 .ease = Ease::InBack,
                 .onComplete = Call(&WolfFilling::OnHideComplete)});
}

void WolfFilling::Add(SceneObject& trPos) {
  PlaySound(SOUND_TYPE::STAR_BELL);
  tween::ScaleTo(Object(), {.x = 0, .y = 0},
                 {.time = kShrinkTime,
                  .ease = Ease::InBack,
                  .onComplete = Call(&WolfFilling::OnAddComplete, Ref<SceneObject>(&trPos))});
}

void WolfFilling::OnAddComplete(Ref<SceneObject> trPos) {
  // The hole may have gone during the quarter second of shrinking; then nothing is moved.
  if (!trPos) return;
  Object().SetPosition(trPos->Position() + kBeforeTheHole);
  Object().SetRotation(trPos->LocalRotation());
  Object().SetParent(trPos->Parent());
  tween::ScaleTo(Object(), {.x = kInTheHole, .y = kInTheHole}, {.time = kShrinkTime, .ease = Ease::OutBack});
}

}  // namespace pip
