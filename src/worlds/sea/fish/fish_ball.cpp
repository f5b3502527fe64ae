/*
 * Runs the throwing game as a circle of tweens, each starting the next step from its completion
 * callback. Show ends in OnShowComplete, which opens the drag; a release in OnMouseUp closes it,
 * counts the throw and flies the ball out; the flight back ends in OnShowComplete once more. The
 * ball can thus be grabbed only while it rests at startPos. Once kThrows releases are counted it
 * leaves through Hide, and the end is reported just before the ball is destroyed.
 */
#include "worlds/sea/fish/fish_ball.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr float kDropSpeed = 300;
constexpr float kFlightSpeed = 800;
constexpr float kBendPerRadian = 300;
constexpr float kHappyFor = 1;

}  // namespace

void FishBall::OnStart() {
  MovingObjectController& drag = *script_MovingObjectController;
  drag.AddObjectToList(Object());
  drag.isWaitForMove = true;
  drag.OnMouseUp = Call(&FishBall::OnMouseUp);
  drag.OnMovePosition = Call([this](Vec3 position) { return OnMovePosition(position); });
}

float FishBall::CameraEdge(float side) const {
  const Rect view = Camera::Main().View();
  const float half = selfSprite->Size().y / 2;
  return side > 0 ? view.Top() + half : view.Bottom() - half;
}

void FishBall::Show() {
  // Read before the tween moves the ball: the pull is measured from here, and the flight back ends
  // here.
  startPos = Object().Position();
  tween::MoveFrom(
      Object(), {.y = CameraEdge(1)},
      {.speed = kDropSpeed, .ease = Ease::OutBack, .onComplete = Call(&FishBall::OnShowComplete)});
}

void FishBall::OnShowComplete() {
  if (ballCountPlay >= kThrows) return Hide();
  if (ballCountPlay == 0) PlayVoice(VOICE_TYPE::SEA_FISH_BALL);
  script_MovingObjectController->isWaitForMove = false;
}

Vec3 FishBall::OnMovePosition(Vec3 position) const {
  const Vec2 pull = position.xy() - startPos.xy();
  const float length = Length(pull);
  if (length <= kLongestPull) return position;
  // A pull of (120, 160) is 200 long, so it is halved to (60, 80) and keeps its direction.
  return {startPos.xy() + pull * (kLongestPull / length), startPos.z};
}

void FishBall::OnMouseUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  if (drag.GetMoveObject() != &Object()) return;
  drag.SetMovingObjectNull();
  const Vec3 at = Object().Position();
  // Only the slope of the pull counts, not its length: straight left gives 0 and a straight
  // flight, straight down gives pi / 2.
  const float angle = std::abs(std::atan2(startPos.y - at.y, startPos.x - at.x));
  ++ballCountPlay;
  drag.isWaitForMove = true;
  const Vec3 end = ballEndPointGO->Position();
  Fly(angle, {end.xy(), at.z}, Call(&FishBall::OnMoveComplete, angle));
}

void FishBall::Fly(float angle, Vec3 to, Callback<> onArrival) {
  selfTweenPath = GetTraectoryPoints(angle, Object().Position(), to);
  tween::MoveAlong(Object(), {selfTweenPath.begin(), selfTweenPath.end()},
                   {.speed = kFlightSpeed, .ease = Ease::InOutSine, .onComplete = std::move(onArrival)});
}

std::array<Vec3, 3> FishBall::GetTraectoryPoints(float angle, Vec3 start, Vec3 end) {
  PlaySound(SOUND_TYPE::ITEM_BALL);
  const float direction = std::atan2(start.y - end.y, start.x - end.x);
  const Vec2 middle = (start.xy() + end.xy()) / 2;
  // From (0, 0) to (400, 0) the direction is pi and the bend points up, so an angle of 1 puts the
  // middle point at (200, 300).
  const Vec2 bend = Vec2{std::sin(direction), -std::cos(direction)} * (kBendPerRadian * angle);
  return {start, Vec3{middle + bend, start.z}, end};
}

void FishBall::OnMoveComplete(float angle) {
  script_Sea_Animals_FishAnimation->BallKick();
  script_Sea_Animals_FishAnimation->Happy();
  script_Sea_Animals_FishAnimation->Normal(kHappyFor);
  BatAnimation().FaceHapy();
  BatAnimation().FaceNormal(kHappyFor);
  // Flying back turns the direction by about half a circle, which would flip the bend; the negated
  // angle keeps it on the same side.
  Fly(-angle, startPos, Call(&FishBall::OnShowComplete));
}

void FishBall::Hide() {
  PlayVoice(VOICE_TYPE::TRUE);
  tween::MoveTo(Object(), {.y = CameraEdge(-1)},
                {.speed = kDropSpeed, .ease = Ease::InBack, .onComplete = Call(&FishBall::OnHideComplete)});
}

void FishBall::OnHideComplete() {
  script_MovingObjectController->RemoveAllObjectFromList();
  OnFishBallPlayComplete();
  Object().Destroy();
}

}  // namespace pip
