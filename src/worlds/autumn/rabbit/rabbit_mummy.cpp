/*
 * Moves a bandage in two ways: a wag of its loose end that repeats until stopped, and a turning
 * fall that ends with the wrap destroyed. Both wag and stop return to the recorded rest angle.
 */
#include "worlds/autumn/rabbit/rabbit_mummy.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kWagTime = 0.5f;
constexpr float kBackAfter = 0.51f;
constexpr float kWagEvery = 2;
constexpr float kFallPace = 750;  // of the distance that sets its time
constexpr float kTurnShorter = 0.1f;

}  // namespace

void RabbitMummy::OnInit() {
  // A second reading could catch the end in mid-wag and keep that tilt as its rest angle.
  if (isInit || !bandageGO) return;
  bandageStartAngle = bandageGO->Rotation();
  isInit = true;
}

void RabbitMummy::BandageShakeStart() {
  OnInit();
  if (!bandageGO) return;
  tween::RotateTo(*bandageGO, bandageStartAngle + kHintAngle, {.time = kWagTime, .ease = Ease::OutQuad});
  // The swing out ends at 0.5 s, the way back runs from 0.51 to 1.01 s, and the next wag starts at
  // 2 s.
  tween::RotateTo(*bandageGO, bandageStartAngle,
                  {.time = kWagTime, .delay = kBackAfter, .ease = Ease::OutElastic});
  Invoke(&RabbitMummy::BandageShakeStart, kWagEvery);
}

void RabbitMummy::BandageShakeStop() {
  if (!bandageGO) return;
  tween::Stop(*bandageGO);
  bandageGO->SetRotation(bandageStartAngle);
  CancelInvoke(&RabbitMummy::BandageShakeStart);
}

void RabbitMummy::FallDown() {
  const Rect view = Camera::Main().View();
  const float height = view.Size().y;
  const float y = Object().Position().y;
  // With y at 0 and a view 1500 high, the fall takes 2 s and the turn 1.9 s.
  const float time = std::abs(y + height) / kFallPace;
  tween::MoveTo(Object(), {.y = view.Centre().y - height / 2 - selfSprite->Size().y},
                {.time = time, .ease = Ease::InBack, .onComplete = Call([this] { Object().Destroy(); })});
  tween::RotateTo(Object(), static_cast<float>(RandomInt(-180, 180)),
                  {.time = std::max(time - kTurnShorter, 0.f), .ease = Ease::Linear});
}

}  // namespace pip
