/*
 * Moves a little one through its life by chained tweens: up from a hole, a wait and back down or,
 * once grabbed, upright and then a fall and a run out of the view. Show works out the hidden point
 * below the hole, and Hide returns to it. Sinking and running away both end in OnChildDestroy,
 * which reports the end, frees the hole and destroys the object.
 */
#include "worlds/winter/fox/fox_child.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kRiseTime = 1;
constexpr float kShownTime = 2;
constexpr float kSinkTime = 1;
constexpr float kTurnSpeed = 35;
constexpr float kFallZ = -5.5f;
constexpr float kGroundY = -205;
constexpr float kFallSpeed = 500;
constexpr float kRunSpeed = 400;
// The turn has a name so that StopTurning can end it without touching the object's other tweens.
constexpr char kTurn[] = "fox_child_turn";

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

void FoxChild::Show(SceneObject& point, float delay) {
  if (isFox) Happy();
  positionPointGO = point;
  Object().SetPosition(point.Position().xy());
  Object().SetRotation(point.Rotation());
  // One height down along its own downward axis, which the hole's drift hides.
  const Vec2 at = Object().Position().xy();
  const float angle = Radians(Object().Rotation());
  const float height = selfAnim->Bounds().height;
  // For a height of 100, an upright one hides at 100 straight below the hole; one turned by 90
  // degrees hides 100 to the right of it.
  startPointPos = {at.x + height * std::sin(angle), at.y - height * std::cos(angle)};
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  // The object already stands at the hole, which is the goal; the tween starts it from the hidden
  // point. It can be grabbed only from the moment the delay is over and the rise begins.
  tween::MoveFrom(Object(), tween::XY(startPointPos),
                  {.time = kRiseTime,
                   .delay = delay,
                   .ease = Ease::OutBack,
                   .onStart = Call([this] { isCanGet = true; }),
                   .onComplete = Call([this] { Hide(kShownTime); })});
}

void FoxChild::Hide(float delay) {
  // The flag is set when the sinking starts, not when it is asked for. A second call during the
  // wait therefore replaces the first, which lets a short delay cut the 2 s short; once it sinks,
  // further calls do nothing.
  if (isHideStart) return;
  tween::Stop(Object());
  tween::MoveTo(Object(), tween::XY(startPointPos),
                {.time = kSinkTime,
                 .delay = delay,
                 .ease = Ease::InBack,
                 .onStart = Call([this] { isHideStart = true; }),
                 .onComplete = Call(&FoxChild::OnChildDestroy)});
}

void FoxChild::TouchDown() {
  // Brings the angle into -180 to 180, so 270 becomes -90 and it turns back by 90 degrees and not
  // by 270.
  rotateAngelCur = std::remainder(Object().Rotation(), 360.f);
  tween::Value(Object(), rotateAngelCur, 0, Ease::OutElastic, Call(&FoxChild::OnAngleUpdate),
               {.speed = kTurnSpeed, .name = kTurn});
}

void FoxChild::OnAngleUpdate(float angle) {
  // RotateAround takes a step, not an angle: going from -90 to -60 turns it by 30. The last angle
  // is kept for the next step.
  Object().RotateAround(pointRotationGO->Position().xy(), angle - rotateAngelCur);
  rotateAngelCur = angle;
}

void FoxChild::StopTurning() { tween::StopNamed(Object(), kTurn); }

void FoxChild::FallGround() {
  Vec3 position = Object().Position();
  position.z = kFallZ;
  Object().SetPosition(position);
  // The lower of the two heights is the goal, so one let go at y = -300 does not climb to -205.
  tween::MoveTo(
      Object(), {.y = std::min(position.y, kGroundY)},
      {.speed = kFallSpeed, .ease = Ease::InSine, .onComplete = Call(&FoxChild::OnFallGroundComplete)});
}

void FoxChild::OnFallGroundComplete() {
  Play("Move");
  const Vec2 camera = Camera::Main().Object().Position().xy();
  const float side = Object().Position().x > camera.x ? 1.f : -1.f;
  // It is drawn running right: it faces the way it runs, however often it was turned before.
  Vec3 scale = Object().LocalScale();
  scale.x = side * std::abs(scale.x);
  Object().SetLocalScale(scale);
  // Half the view plus half its own width takes it wholly out of sight: a view of 1000 and a body
  // of 100 give 550 from the camera.
  const float away = Camera::Main().View().width / 2 + selfAnim->Bounds().width / 2;
  tween::MoveTo(Object(), {.x = camera.x + side * away},
                {.speed = kRunSpeed, .ease = Ease::Linear, .onComplete = Call(&FoxChild::OnChildDestroy)});
}

void FoxChild::OnChildDestroy() {
  // The listener is told first, while the object still exists, because it uses it to clear its
  // lists.
  OnFoxChildHideComplete(*this);
  if (positionPointGO) positionPointGO->SetActive(true);
  Object().Destroy();
}

}  // namespace pip
