/*
 * Draws one pace and one depth for each bubble, then swings its sprite's width and height between
 * that depth and scaleUp, the end of each swing starting the opposite one.
 */
#include "journey/stars/stars_bubble_scale.h"

#include "engine/random.h"
#include "framework/effects/squash.h"

namespace pip {
namespace {

constexpr float kShortestSwing = 1;
constexpr float kLongestSwing = 2;
constexpr float kDeepestSquash = 0.44f;
constexpr float kShallowestSquash = 0.46f;

}  // namespace

void StarsBubbleScale::OnStart() {
  time = RandomReal(kShortestSwing, kLongestSwing);
  scaleDown = RandomReal(kDeepestSquash, kShallowestSquash);
  // Width shrinks while height grows, so the two stay opposed.
  ScaleXDown();
  ScaleYUp();
}

void StarsBubbleScale::Swing(bool up, void (Self::*update)(float), void (Self::*next)()) {
  SquashSwing(Object(), up, scaleDown, scaleUp, Call(update), {.time = time, .onComplete = Call(next)});
}

}  // namespace pip
