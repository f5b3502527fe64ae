/*
 * Holds the state and movements of one floor piece. isCanGet locks it from the moment it is picked
 * up until it lands, and the z of startPos is its depth among the others. The leaf controller
 * picks the landing place and depth; FallDown applies the depth at once and animates the rest.
 */
#include "worlds/autumn/squirrel/squirrel_object.h"

#include <string>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

constexpr float kFallSpeed = 500;
constexpr float kTiltPerUnit = 0.1f;  // degrees of the turn on the way down, at most, for each unit of fall
constexpr float kTiltEarlier = 0.1f;
// Shortest turn allowed: a fall of 40 units takes 0.08 seconds, and ending 0.1 earlier would give
// a negative time.
constexpr float kShortest = 1.f / 60;

struct Kind {
  const char* prefix;
  int images;
};
constexpr Kind kLeaves{"leaf_", 7};
constexpr Kind kKept{"item_", 9};
constexpr Kind kRubbish{"item_bad_", 4};

}  // namespace

void SquirrelObject::OnStart() { startPos = Object().Position(); }

void SquirrelObject::SetStartPos(Vec3 position) {
  startPos = position;
  Object().SetPosition(position);
}

void SquirrelObject::SetObjectType(OBJECT_TYPE type, int objId) {
  objectType = type;
  const Kind kind = type == OBJECT_TYPE::leaf ? kLeaves : type == OBJECT_TYPE::usefull ? kKept : kRubbish;
  // The upper bound is exclusive, hence the added one: leaves draw from 1 to 7.
  const int number = objId == -1 ? RandomInt(1, kind.images + 1) : objId;
  selfSprite->SetImage(kind.prefix + std::to_string(number));
}

void SquirrelObject::AddChildrenObj(SquirrelObject& piece) {
  // Parented to the head, the leaf follows the drag without being moved itself.
  piece.Object().SetParent(Object());
  list_ChildObj.push_back(piece);
  piece.isCanGet = false;
}

void SquirrelObject::FallDown(Vec3 fallPos, Landing onLanded) {
  const Vec3 here = Object().Position();
  SetStartPos({here.x, here.y, fallPos.z});
  // With no height to fall, the piece is unlocked here, since no tween will call onLanded.
  if (fallPos.y == here.y) {
    isCanGet = true;
    Shake();
    return;
  }
  const float d = Distance(here.xy(), fallPos.xy());
  const float time = d / kFallSpeed;
  tween::MoveTo(Object(), tween::XY(fallPos),
                {.time = time, .ease = Ease::InBack, .onComplete = Call(onLanded)});
  const float tilt = d * kTiltPerUnit;
  // A fall of 200 units lasts 0.4 seconds and turns the piece to at most 20 degrees either way,
  // done in 0.3.
  tween::RotateTo(Object(), RandomReal(-tilt, tilt),
                  {.time = std::max(time - kTiltEarlier, kShortest), .ease = Ease::Linear});
}

void SquirrelObject::OnFallDownComplete() { isCanGet = true; }

void SquirrelObject::FallToDestroy() {
  const Vec3 here = Object().Position();
  const float below =
      Camera::Main().Object().Position().y - ConfigMain::CameraSize().y / 2 - selfSprite->Size().y;
  // One unit nearer the viewer, so a raked piece falls in front of those still lying there.
  FallDown({here.x, below, here.z - 1}, &SquirrelObject::OnFallDestroy);
}

void SquirrelObject::Shake() {
  if (objectType != OBJECT_TYPE::leaf) return;
  const float angle = Object().Rotation();
  const float time = RandomReal(0.15f, 0.25f);
  const float swing = static_cast<float>(RandomInt(6, 12)) * (RandomInt(0, 100) <= 50 ? -1.f : 1.f);
  tween::RotateTo(Object(), angle + swing, {.time = time, .ease = Ease::InOutSine});
  // Waits for the first swing and ends on the other side: from 10 degrees with a swing of 8, the
  // leaf goes to 18 and rests at 2.
  tween::RotateTo(Object(), angle - swing, {.time = time, .delay = time, .ease = Ease::InOutSine});
}

}  // namespace pip
