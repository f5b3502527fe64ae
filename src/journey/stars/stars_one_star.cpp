/*
 * Moves a single star through its life: swaying from the start, pulsing while lit, and flying off
 * when taken. The pulse changes the sprite's scale and the last shrinking changes the object's, so
 * the two don't mix. Lighting grows the sprite once and then hands over to an endless pulse. Hide
 * ends all of this and destroys the object when the flight is over.
 */
#include "journey/stars/stars_one_star.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {
namespace {

constexpr float kLitScale = 0.8f;
constexpr float kBob = 10;
constexpr float kSpinTurns = 6.2831855f;
constexpr float kSpinTime = 5;
constexpr float kLeastLean = 2;  // degrees
constexpr float kGreatestLean = 5;
constexpr int kPositiveChance = 51;  // of the lean, and of the bob
constexpr float kShortestSway = 5;
constexpr float kLongestSway = 10;
constexpr int kShortestFlight = 500;
constexpr int kLongestFlight = 549;
constexpr int kSlowestFlight = 400;
constexpr int kFastestFlight = 499;

}  // namespace

void StarsOneStar::OnStart() { Init(); }

void StarsOneStar::Init() {
  // Init may come from OnStart or from an earlier SetIsStarActive; a second run would shift the
  // star by another bob.
  if (std::exchange(isInit, true)) return;
  const float lean = RandomReal(kLeastLean, kGreatestLean);
  const float tilt = Chance(kPositiveChance) ? lean : -lean;
  const float bob = Chance(kPositiveChance) ? kBob : -kBob;
  const tween::Options sway{
      .time = RandomReal(kShortestSway, kLongestSway), .ease = Ease::InOutSine, .loop = Loop::PingPong};
  Object().SetRotation(tilt);
  // Starts at one end of the bob: with 10, the star begins 10 above its place and moves by -20, so
  // it swings evenly about it.
  Object().SetLocalPosition(Object().LocalPosition() + Vec3{0, bob, 0});
  tween::RotateBy(Object(), -tilt * kRadiansPerDegree, sway);
  tween::MoveBy(Object(), {.y = -2 * bob}, sway);
}

void StarsOneStar::SetStarType(int type) {
  starType = type;
  selfSprite->SetImage("star_" + std::to_string(type));
}

void StarsOneStar::SetIsStarActive(bool lit) {
  Init();
  // Dimming a whole figure thus starts no tween on stars that are already dim.
  if (std::exchange(isStarActive, lit) == lit) return;
  // Only the pulse is stopped; the sway goes on.
  tween::Stop(Object(), tween::Kind::Value);
  const Callback<float> resize = Call(&StarsOneStar::OnScaleUpdate);
  if (lit) {
    // Starts from the present scale, so relighting a star that is still shrinking makes no jump.
    tween::Value(Object(), selfSprite->scale.x, kLitScale, Ease::InOutSine, resize,
                 {.time = pulseTime, .onComplete = Call(&StarsOneStar::OnSetActiveComplete)});
  } else {
    tween::Value(Object(), selfSprite->scale.x, kDimScale, Ease::OutExpo, resize, {.time = pulseTime});
  }
}

void StarsOneStar::OnSetActiveComplete() {
  tween::Value(Object(), kLitScale, kDimScale, Ease::Linear, Call(&StarsOneStar::OnScaleUpdate),
               {.time = pulseTime, .loop = Loop::PingPong});
}

void StarsOneStar::Hide() {
  // The sway would otherwise pull against the flight.
  tween::Stop(Object());
  PlaySound(SOUND_TYPE::STAR_BELL);
  const float distance = RandomInt(kShortestFlight, kLongestFlight + 1);
  // The distance is a float, so the division keeps its fraction: 520 units at speed 400 take 1.3
  // seconds. The extremes are about 1 and 1.37 seconds.
  const float time = distance / RandomInt(kSlowestFlight, kFastestFlight + 1);
  const float angle = RandomInt(0, 360) * kRadiansPerDegree;
  const Vec2 goal = Object().Position().xy() + Vec2{std::cos(angle), std::sin(angle)} * distance;
  tween::MoveTo(Object(), tween::XY(goal),
                {.time = time, .ease = Ease::Linear, .onComplete = Call(&StarsOneStar::OnHideComplete)});
  // The spin has no end of its own and lasts until OnHideComplete destroys the object.
  tween::RotateBy(Object(), kSpinTurns, {.time = kSpinTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  // Takes as long as the flight, so the star has shrunk to nothing when it is destroyed.
  tween::ScaleTo(Object(), {.x = 0, .y = 0}, {.time = time, .ease = Ease::Linear});
}

}  // namespace pip
