/*
 * Gives a flake its look and keeps it falling in an endless round. Move sends it from where it is
 * to below the view; OnMoveComplete then draws a new look, lifts it above the view and calls Move
 * again. startPos must be set before the first Move, as every fall is aimed from it.
 */
#include "worlds/winter/winter_bg_snow.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"

namespace pip {
namespace {

constexpr int kKinds = 3;
constexpr int kPuffKind = 3;  // a soft dot; the others are crystals
constexpr float kSmall = 0.15f;
constexpr float kLargestCrystal = 0.2f;
constexpr float kLargePuff = 0.5f;
constexpr int kSmallPuffChance = 33;
constexpr float kLeastAlpha = 0.6f;
constexpr float kGreatestAlpha = 0.8f;

constexpr int kDrift = 100;
constexpr int kSlowestFall = 50;
constexpr int kFastestFall = 99;
constexpr float kSpinTurns = 6.2831855f;
constexpr int kShortestSpin = 40;
constexpr int kLongestSpin = 79;
constexpr int kClockwiseChance = 51;

float RandomSize(int kind) {
  if (kind != kPuffKind) return RandomReal(kSmall, kLargestCrystal);
  return Chance(kSmallPuffChance) ? kSmall : kLargePuff;
}

// How far above or below the view's centre a flake is out of sight.
float OutOfView(const Sprite& flake) { return ConfigMain::CameraSize().y / 2 + flake.Size().y; }

}  // namespace

void WinterBgSnow::SetStartPos(Vec3 position) {
  startPos = position;
  Object().SetLocalPosition(position);
}

void WinterBgSnow::OnStart() { Init(); }

void WinterBgSnow::Init() {
  // The upper bound is left out of the draw, so this gives 1 to 3, matching snow_1 to snow_3.
  const int kind = RandomInt(1, kKinds + 1);
  const float size = RandomSize(kind);
  selfSprite->SetImage("snow_" + std::to_string(kind));
  selfSprite->scale = {size, size};
  selfSprite->colour = Colour::White(RandomReal(kLeastAlpha, kGreatestAlpha));
}

void WinterBgSnow::Move() {
  // Measured from the column and not from the last place, so the drift never adds up: a column at
  // 40 gives ends from -60 to 139.
  const float x = startPos.x + RandomInt(-kDrift, kDrift);
  const float speed = RandomInt(kSlowestFall, kFastestFall + 1);
  // A speed instead of a time lets the first fall, which starts inside the view, run at the pace
  // of a full one: at 50 a second, 400 units take 8 seconds.
  tween::MoveTo(Object(), {.x = x, .y = -OutOfView(*selfSprite)},
                {.speed = speed,
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = Call(&WinterBgSnow::OnMoveComplete)});

  const float spinTime = RandomInt(kShortestSpin, kLongestSpin + 1);
  tween::RotateBy(Object(), Chance(kClockwiseChance) ? -kSpinTurns : kSpinTurns,
                  {.time = spinTime, .ease = Ease::Linear, .loop = Loop::Repeat});
}

void WinterBgSnow::OnMoveComplete() {
  Init();
  // The new look must be drawn first, because the height that hides the flake depends on its size.
  Object().SetLocalPosition({startPos.x, OutOfView(*selfSprite), Object().LocalPosition().z});
  Move();
}

}  // namespace pip
