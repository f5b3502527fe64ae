/*
 * Computes easing curves from one formula for each In curve; the Out curves, apart from
 * OutElastic, are the same formulas run backwards through a recursive call.
 */
#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace pip {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are set by hand because some formulas miss them: InExpo would give 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  const auto mirrored = [t](Ease in) { return 1 - Eased(in, 1 - t); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return mirrored(Ease::InSine);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return mirrored(Ease::InQuad);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return mirrored(Ease::InQuart);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return mirrored(Ease::InQuint);
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return mirrored(Ease::InExpo);
    case Ease::InBack:
      // Goes below 0 first: about -0.088 at t = 0.5.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack:
      return mirrored(Ease::InBack);
    case Ease::OutElastic:
      // Swings past 1: about 1.35 at t = 0.15.
      return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod);
  }
  return t;
}

}  // namespace pip
