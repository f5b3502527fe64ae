/*
 * Gives a snowflake its random pattern, lifts it above the view and lets it fall, slowly by itself
 * or in a quick tumble through FallDown. Both falls end below the view, where the flake destroys
 * itself, so one that nobody catches needs no clearing up.
 */
#include "worlds/winter/ant/ant_snowflake.h"

#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace pip {

namespace {

constexpr float kFallSpeed = 200;
constexpr float kTumbleSpeed = 750;
constexpr float kTurnEndsEarlier = 0.1f;

float ViewHeight() { return 2 * Camera::Main().halfHeight; }

}  // namespace

void AntSnowflake::OnStart() {
  patternId = RandomInt(1, kPatterns + 1);
  selfSprite->SetImage("snowflake_" + std::to_string(patternId));
  const Camera& camera = Camera::Main();
  const Vec3 at = Object().Position();
  // Only the height is replaced; the place across and the depth stay as whoever created the flake
  // set them.
  Object().SetPosition({at.x, camera.Position().y + camera.halfHeight + selfSprite->Size().y, at.z});
  Fall();
}

float AntSnowflake::BelowView() const {
  const Camera& camera = Camera::Main();
  return camera.Position().y - camera.halfHeight - selfSprite->Size().y;
}

void AntSnowflake::Fall() {
  const float time = std::abs(Object().Position().y + ViewHeight()) / kFallSpeed;
  tween::MoveTo(Object(), {.y = BelowView()},
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&AntSnowflake::OnFallDownComplete)});
}

void AntSnowflake::FallDown() {
  // The time depends on where the flake is let go: at a height of 100 in a view 800 high it is 900
  // / 750, or 1.2 seconds, and the turn below ends after 1.1, just before the flake is destroyed.
  const float time = std::abs(Object().Position().y + ViewHeight()) / kTumbleSpeed;
  tween::MoveTo(Object(), {.y = BelowView()},
                {.time = time, .ease = Ease::InBack, .onComplete = Call(&AntSnowflake::OnFallDownComplete)});
  tween::RotateTo(Object(), static_cast<float>(RandomInt(-180, 180)),
                  {.time = time - kTurnEndsEarlier, .ease = Ease::Linear});
}

}  // namespace pip
