/*
 * Carries one food from its drop to its end. FallDown starts a straight fall, and the first touch
 * on the food's trigger turns it either into a flight to the hole or into a tumble out of view.
 * All three motions finish in OnFallDownComplete, which reports the food and then destroys it.
 */
#include "worlds/winter/fox/fox_food.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"
#include "journey/animals/fall_off.h"

namespace pip {

namespace {

constexpr FOOD_TYPE kEaten[] = {FOOD_TYPE::chiken, FOOD_TYPE::egg, FOOD_TYPE::fish, FOOD_TYPE::meat,
                                FOOD_TYPE::sausage};
constexpr float kFallTime = 3;
constexpr float kHoleSpeed = 500;
constexpr float kTumbleSpeed = 750;
constexpr Vec2 kHoleFromCamera{20, -390};
// Below this line, measured from the camera, an eaten food goes behind the bank in front of the den.
constexpr float kBehindBankBelowCamera = 270;
constexpr float kBehindBankZ = -6.29f;
constexpr float kFaceTime = 1;

}  // namespace

bool FoxFood::IsEating(FOOD_TYPE type) { return std::ranges::count(kEaten, type) > 0; }

Vec2 FoxFood::HolePoint() { return Camera::Main().Object().Position().xy() + kHoleFromCamera; }

void FoxFood::PlayFoodName() const { PlayVoice(GetVoice()); }

void FoxFood::FallDown() {
  tween::MoveTo(Object(), {.y = WellBelowView(*selfSprite)},
                {.time = kFallTime, .ease = Ease::Linear, .onComplete = Call(&FoxFood::OnFallDownComplete)});
}

void FoxFood::OnTriggerEnter(Collider& /*other*/) {
  // The first touch decides. Switching the collider off keeps a second contact from starting
  // another motion or speaking the name again.
  if (!selfCollider->enabled) return;
  selfCollider->enabled = false;
  PlayFoodName();
  Winter_Animals_FoxAnimation& fox = *script_Winter_Animals_FoxAnimation;
  if (IsEating(foodType)) {
    fox.Happy();
    MoveToHole();
  } else {
    fox.Sad();
    FallCancel();
    PlaySound(SOUND_TYPE::FALSE);
    PlayVoice(VOICE_TYPE::FALSE);
  }
  fox.Normal(kFaceTime);
}

void FoxFood::MoveToHole() {
  const Vec2 hole = HolePoint();
  const Vec2 from = Object().Position().xy();
  // Both tweens below share this time, so x and y arrive together: a food 300 across and 400 above
  // the hole is 500 away and takes 1 second. Only y eases in backwards, which bends the path.
  const float time = Distance(from, hole) / kHoleSpeed;
  tween::MoveTo(Object(), {.y = hole.y}, {.time = time, .ease = Ease::InBack});
  tween::Value(Object(), from.x, hole.x, Ease::Linear, Call(&FoxFood::OnMoveToHolePosXUpdate),
               {.time = time,
                .onStart = Call([] {
                  PlaySound(SOUND_TYPE::STAR_BELL);
                  QueueVoice(VOICE_TYPE::TRUE);
                }),
                .onComplete = Call(&FoxFood::OnMoveToHoleComplete)});
}

void FoxFood::OnMoveToHolePosXUpdate(float x) {
  // The other tween moves y, so the position is read afresh and only x, and z near the end, are
  // changed here.
  Vec3 position = Object().Position();
  position.x = x;
  if (position.y < Camera::Main().Object().Position().y - kBehindBankBelowCamera) position.z = kBehindBankZ;
  Object().SetPosition(position);
}

void FoxFood::OnMoveToHoleComplete() {
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
  OnFallDownComplete();
}

void FoxFood::FallCancel() {
  const float end = WellBelowView(*selfSprite);
  // The time follows from the distance, so the pace is the same from any height: 1500 units take 2
  // seconds.
  const float time = std::abs(Object().Position().y - end) / kTumbleSpeed;
  TumbleTo(Object(), end, time, Call(&FoxFood::OnFallDownComplete));
}

void FoxFood::OnFallDownComplete() {
  // The listener still uses the food to find it in its list, so this call must come before the
  // destruction.
  OnFoxFoodFallComplete(*this);
  Object().Destroy();
}

}  // namespace pip
