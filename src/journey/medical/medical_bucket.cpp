/*
 * Slides the bucket in and out at the left of the view, and swallows objects in a chain of steps.
 * AddItems lifts an object over the rim, OnItemMoveTopComplete lets it fall and shrink, and
 * OnItemDropOutComplete reports it and destroys it.
 */
#include "journey/medical/medical_bucket.h"

#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"
#include "journey/medical/kit_place.h"

namespace pip {

namespace {

constexpr Vec3 kRestingPlace{kKitPlace, -0.3f};

// From the bucket. Its near half lies between the two depths, so that an item falls in behind it.
constexpr Vec3 kOverTheRim{0, 160, -0.3f};
constexpr Vec3 kInside{0, -50, -0.1f};
constexpr float kRiseSpeed = 500;
constexpr float kFallTime = 0.3f;
constexpr float kShrinkTime = 0.2f;
constexpr float kShrunkScale = 0.25f;

}  // namespace

void MedicalBucket::Show() {
  if (selfItemStatus == MEDICAL_STATUS::show) return;
  selfItemStatus = MEDICAL_STATUS::show;
  AttachToBat(Object(), kRestingPlace);
  FlyIn(*this, {.x = LeftOfView(*selfSprite)});
}

void MedicalBucket::Hide(Vec3 /*endPos*/) {
  if (selfItemStatus == MEDICAL_STATUS::hide) return;
  selfItemStatus = MEDICAL_STATUS::hide;
  FlyOut(*this, {.x = LeftOfView(*selfSprite)});
}

bool MedicalBucket::IsContainsCheck(const SceneObject& obj) const {
  const Rect box = script_objectSizeGetter->ObjectRect();
  // The area reaches further to the left than to the right. For a box 100 wide and 80 high,
  // centred on x = 0 with its bottom at 0, it runs from about -66.7 to 58.3 across and from 0 to
  // 120 up.
  const Rect area{box.Centre().x - box.width / 1.5f, box.Bottom(), 1.25f * box.width, 1.5f * box.height};
  const Vec3 place = obj.Position();
  return place.x >= area.Left() && place.x < area.Right() && place.y >= area.Bottom() && place.y < area.Top();
}

bool MedicalBucket::AddItems(SceneObject& obj, bool DropUpAnyCase) {
  // A bucket that the child cannot see must not swallow a tool that is still needed.
  const bool caught = selfItemStatus == MEDICAL_STATUS::show && IsContainsCheck(obj);
  // A forced object goes in from anywhere, even if the bucket is hidden.
  if (!caught && !DropUpAnyCase) return false;

  const Vec3 goal = Object().Position() + kOverTheRim;
  obj.SetParent(Object());
  // The depth jumps at once, since the tween moves only x and y.
  obj.SetZ(goal.z);
  tween::MoveTo(obj, tween::XY(goal),
                {.speed = kRiseSpeed,
                 .ease = Ease::Linear,
                 .onComplete = Call(&MedicalBucket::OnItemMoveTopComplete, Ref<SceneObject>(obj))});
  return true;
}

void MedicalBucket::OnItemMoveTopComplete(Ref<SceneObject> obj) {
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
  // Worked out afresh, because the bucket may have travelled with the bat during the rise.
  const Vec3 goal = Object().Position() + kInside;
  obj->SetZ(goal.z);
  tween::MoveTo(*obj, tween::XY(goal),
                {.time = kFallTime,
                 .ease = Ease::Linear,
                 .onComplete = Call(&MedicalBucket::OnItemDropOutComplete, obj)});
  // Takes 0.2 s of the 0.3 s fall, so the item is at its smallest before it is destroyed.
  tween::ScaleTo(*obj, {.x = kShrunkScale, .y = kShrunkScale}, {.time = kShrinkTime, .ease = Ease::Linear});
}

void MedicalBucket::OnItemDropOutComplete(Ref<SceneObject> obj) {
  // The listener gets a pointer to an item that is about to go, so it must not keep it.
  OnBucketItemDropDown(obj->Get<MedicalMain>());
  obj->Destroy();
}

}  // namespace pip
