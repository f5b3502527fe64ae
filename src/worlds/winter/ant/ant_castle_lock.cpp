/*
 * Picks the lock's pattern at random, hides the lock, and later moves it in from above the view
 * and out below it. The pattern is settled at start, before the lock is first shown, and stays the
 * same from then on.
 */
#include "worlds/winter/ant/ant_castle_lock.h"

#include <string>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "worlds/winter/ant/ant_snowflake.h"

namespace pip {

namespace {

constexpr float kDropTime = 1;
constexpr float kPauseBeforeLeaving = 0.5f;
constexpr float kLeaveTime = 1;

}  // namespace

void AntCastleLock::OnStart() {
  // The upper bound is not included, hence the + 1: patterns run from 1 to kPatterns, matching the
  // image names.
  patternId = RandomInt(1, AntSnowflake::kPatterns + 1);
  spritePattern->SetImage("snowflake_shadow_" + std::to_string(patternId));
  Object().SetActive(false);
}

void AntCastleLock::Show(const Callback<>& onLanded) {
  PlaySound(SOUND_TYPE::ITEM_KEY);
  Object().SetActive(true);
  const Camera& camera = Camera::Main();
  // Half the lock's height beyond the edge keeps it just out of sight: with the camera at 0, a
  // half height of 400 and a lock 100 high, it starts from 450.
  const float above = camera.Position().y + camera.halfHeight + spriteLock->Size().y / 2;
  tween::MoveFrom(Object(), {.y = above}, {.time = kDropTime, .ease = Ease::OutBack, .onComplete = onLanded});
}

void AntCastleLock::Hide() {
  PlaySound(SOUND_TYPE::ITEM_KEY);
  const Camera& camera = Camera::Main();
  const float below = camera.Position().y - camera.halfHeight - spriteLock->Size().y / 2;
  tween::MoveTo(Object(), {.y = below},
                {.time = kLeaveTime,
                 .delay = kPauseBeforeLeaving,
                 .ease = Ease::InBack,
                 .onComplete = Call(&AntCastleLock::OnHideComplete)});
}

}  // namespace pip
