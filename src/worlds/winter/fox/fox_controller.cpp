/*
 * Moves the fox to her hill, down into it, up and down while the child plays, and out again. The
 * dive stores where it ends in hillHidePos, and HillShow and HillHide take their heights from it,
 * so they need the dive to be over. A cub that she accepts becomes a child of her object and is
 * destroyed when she is down. The tweens move her object, while changes of depth are made on the
 * skeleton alone.
 */
#include "worlds/winter/fox/fox_controller.h"

#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

// The jump's clip springs at 5/14 of its length; she falls or rises from then on.
constexpr float kSpring = 5.f / 14;
// With the spring both jumps end at 13/14 of the clip. For a clip of 1.4 s she leaves the ground
// at 0.5 s; the dive then takes 0.8 s, and the leap out 0.4 s up and 0.4 s down.
constexpr float kDive = 8.f / 14;
constexpr float kLeap = 4.f / 14;

}  // namespace

void FoxController::SetSkeletonZ(float z) {
  SceneObject& skeleton = Animation().Object();
  Vec3 position = skeleton.Position();
  position.z = z;
  skeleton.SetPosition(position);
}

void FoxController::MoveToHill() {
  if (isMoveToHill) return;
  isMoveToHill = true;
  Animation().MoveStart();
  const Vec2 goal = hillPositionGO->Position().xy();
  // The time follows from the distance, so she walks at the same speed from anywhere: three times
  // WALK_SPEED away takes 3 s.
  tween::MoveTo(Object(), tween::XY(goal),
                {.time = Distance(Object().Position().xy(), goal) / WALK_SPEED,
                 .ease = Ease::Linear,
                 .onComplete = Call(&FoxController::OnMoveToHillComplete)});
}

void FoxController::OnMoveToHillComplete() {
  Animation().MoveStop();
  // Set before the jump begins, so that the whole dive is seen at the den's depth.
  SetSkeletonZ(DEN_Z);
  const float jump = Animation().Jump();
  tween::MoveBy(Object(), {.y = -DIVE_DEPTH},
                {.time = kDive * jump,
                 .delay = kSpring * jump,
                 .ease = Ease::Linear,
                 .onStart = Call([] { PlaySound(SOUND_TYPE::ITEM_BUCKET); }),
                 .onComplete = Call(&FoxController::OnJumpToHillComplete)});
}

void FoxController::OnJumpToHillComplete() {
  hillHidePos = Object().Position();
  OnFoxControllerJumpToHillComplete();
}

void FoxController::HillShow() {
  // She may still be sinking when the next one is grabbed, and two tweens would then pull at her
  // height. The goal is counted from hillHidePos and not from where she is, so broken-off moves do
  // not add up.
  tween::Stop(Object());
  Animation().HandUp();
  tween::MoveTo(Object(), {.y = hillHidePos.y + RISE_HEIGHT}, {.speed = RISE_SPEED, .ease = Ease::OutBack});
}

void FoxController::HillHide() {
  tween::Stop(Object());
  tween::MoveTo(
      Object(), {.y = hillHidePos.y},
      {.speed = RISE_SPEED, .ease = Ease::InBack, .onComplete = Call(&FoxController::OnHillHideComplete)});
}

void FoxController::OnHillHideComplete() {
  // The cub went down with her, and is gone at the bottom.
  if (FoxChild* child = script_FoxChild.Get()) child->OnChildDestroy();
  script_FoxChild = nullptr;
}

bool FoxController::AddChild(FoxChild& child) {
  // She holds one cub at a time. The reference stays until she is down, so another offered before
  // that is refused.
  if (script_FoxChild) return false;
  script_FoxChild = child;
  // She becomes its parent first, so that the local position counts from her and the cub rides
  // along.
  child.Object().SetParent(Object());
  child.Object().SetLocalPosition(childPositionGO->LocalPosition());
  Animation().HandCatch();
  return true;
}

void FoxController::JumpOutHill() {
  const float jump = Animation().Jump();
  tween::MoveBy(Object(), {.y = JUMP_OUT_HEIGHT},
                {.time = kLeap * jump,
                 .delay = kSpring * jump,
                 .ease = Ease::OutSine,
                 .onStart = Call([] { PlaySound(SOUND_TYPE::ITEM_BUCKET); }),
                 .onComplete = Call(&FoxController::JumpOutHillMiddleComplete, jump)});
}

void FoxController::JumpOutHillMiddleComplete(float jump) {
  // The depth changes at the top of the leap, between the two moves: she rises at the den's depth
  // and comes down at OUT_Z. She ends JUMP_OUT_HEIGHT less LANDING_DROP above where she started.
  SetSkeletonZ(OUT_Z);
  tween::MoveBy(Object(), {.y = -LANDING_DROP},
                {.time = kLeap * jump, .ease = Ease::OutSine, .onComplete = Call([this] {
                                                                OnFoxControllerJumpOutHillComplete();
                                                              })});
}

}  // namespace pip
