/*
 * Brings a nail into view and fits it to a slot when it is let go. The slot list is shared, so a
 * slot taken here is gone for the other nails too.
 */
#include "worlds/winter/yak/yak_nail.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kReach = 50;
constexpr float kHintGlow = 0.4f;

}  // namespace

void YakNail::Show(float delay) {
  tween::MoveFrom(
      Object(), {.y = Camera::Main().View().Bottom() - selfSprite->Size().y},
      {.time = 1, .delay = delay, .ease = Ease::OutBack, .onComplete = Call(&YakNail::OnShowComplete)});
}

bool YakNail::CheckPos() {
  // `min_element` on an empty list would give its end, which must not be dereferenced below.
  if (!list_SnailsPos || list_SnailsPos->empty()) return false;
  const Vec2 tip = Object().Position().xy();
  const auto nearest = std::ranges::min_element(*list_SnailsPos, {}, [tip](const Ref<SceneObject>& slot) {
    return Distance(slot->Position().xy(), tip);
  });
  // Only the nearest slot needs testing: if it is more than 50 away, so are the others. A refusal
  // leaves nail and list untouched.
  if (Distance((*nearest)->Position().xy(), tip) > kReach) return false;
  Object().SetPosition((*nearest)->Position().xy());  // in front of the boards still
  Object().SetRotation(kSetAngle);
  isInPos = true;
  // Erased last, since `nearest` is invalid afterwards.
  list_SnailsPos->erase(nearest);
  return true;
}

void YakNail::SetUsed() {
  PlaySound(SOUND_TYPE::ITEM_NAIL);
  selfSprite->SetImage("nail12");
}

void YakNail::StartFade() {
  tween::Value(Object(), 0, kHintGlow, Ease::Linear, Call(&YakNail::OnColorUpdate),
               {.time = 1, .loop = Loop::PingPong});
}

}  // namespace pip
