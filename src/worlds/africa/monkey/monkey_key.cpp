/*
 * Gives a key its number and picture, switches it off once used, and plays the shake that ends in
 * OnKeyShakeComplete.
 */
#include "worlds/africa/monkey/monkey_key.h"

#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kTurn = 15;
constexpr float kSwingTime = 0.5f;

}  // namespace

void MonkeyKey::SetSelfKeyId(int id) {
  selfKeyId = id;
  selfSprite->SetImage("key" + std::to_string(id));
}

void MonkeyKey::SetWasUse(bool used) {
  wasUse = used;
  if (used) Object().SetActive(false);
}

// The three turns are chained by their delays: to 15 degrees by 0.25 s, to -15 by 0.75 s, and
// upright by 1.25 s, when the callback goes out.
void MonkeyKey::StartShake() {
  constexpr float kHalfSwing = kSwingTime / 2;
  tween::RotateTo(Object(), kTurn, {.time = kHalfSwing, .ease = Ease::InOutSine});
  tween::RotateTo(Object(), -kTurn, {.time = kSwingTime, .delay = kHalfSwing, .ease = Ease::InOutSine});
  tween::RotateTo(Object(), 0,
                  {.time = kSwingTime,
                   .delay = kHalfSwing + kSwingTime,
                   .ease = Ease::OutBack,
                   .onComplete = Call(&MonkeyKey::OnShakeComplete)});
}

}  // namespace pip
