/*
 * Judges whether a key reaches the lock and fits it, and plays the opening. SetIsOpen(true) starts
 * the whole sequence: the lock tilts, dangles, falls out of view, and reports through
 * OnLockHideComplete before it is switched off.
 */
#include "worlds/africa/monkey/monkey_lock.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kOpenTilt = -15;
constexpr float kDangleTime = 2;
constexpr float kFallTime = 1;
constexpr float kBelowView = 200;

}  // namespace

void MonkeyLock::SetSelfLockId(int id) {
  selfLockId = id;
  spriteLockBottom->SetImage("lock" + std::to_string(id));
}

void MonkeyLock::SetIsOpen(bool open) {
  isOpen = open;
  if (open) OpenLock();
}

KEY_CHECK MonkeyLock::CheckKey(const MonkeyKey& key) const {
  const Rect body = spriteLockBottom->Bounds();
  const Vec2 tip = key.Object().Position().xy();
  // The key's position is its tip, so half the picture's height above it is the middle: 50 units
  // up for a key 100 high.
  const Vec2 middle = tip + Vec2{0, key.selfSprite->Size().y / 2};
  // An open lock answers wrongPos while it still hangs there, so the cage's search passes on to
  // the next lock.
  if (isOpen || !(body.Contains(tip) || body.Contains(middle))) return KEY_CHECK::wrongPos;
  return key.SelfKeyId() == selfLockId ? KEY_CHECK::right : KEY_CHECK::wrongId;
}

void MonkeyLock::OpenLock() {
  spriteLockTop->Object().Mirror();
  Object().SetLocalRotation(kOpenTilt);
  HideLock();
}

void MonkeyLock::HideLock() {
  PlaySound(SOUND_TYPE::TOOL_METALL, kDangleTime);
  tween::MoveTo(Object(), {.y = Camera::Main().View().Bottom() - kBelowView},
                {.time = kFallTime,
                 .delay = kDangleTime,
                 .ease = Ease::InSine,
                 .onComplete = Call(&MonkeyLock::OnHideLockComplete)});
}

void MonkeyLock::OnHideLockComplete() {
  OnLockHideComplete();
  Object().SetActive(false);
}

}  // namespace pip
