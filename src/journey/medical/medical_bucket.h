#pragma once

#include "journey/medical/medical_main.h"

namespace pip {

// The bucket for used things, which stands in for the bag.
class MedicalBucket : public MedicalMain {
 public:
  // With the item's MedicalMain, or none if it has none.
  using actionMedicalBucket = Callback<MedicalMain*>;

  actionMedicalBucket OnBucketItemDropDown;  // just before the item is destroyed

  // It slides in from the left of the view, and back out. Neither happens twice in a row.
  void Show() override;
  void Hide(Vec3 endPos = {}) override;

  // Whether the object's position is in the catch area, which is somewhat wider and taller than the bucket.
  bool IsContainsCheck(const SceneObject& obj) const;
  // Takes an object in the catch area of a shown bucket, or any object when forced: it rises above the bucket
  // and falls in. False when it is refused, and left as it was.
  bool AddItems(SceneObject& obj, bool DropUpAnyCase);

 private:
  void OnCreate() override { script_ChildObject = this; }
  void OnItemMoveTopComplete(Ref<SceneObject> obj);
  void OnItemDropOutComplete(Ref<SceneObject> obj);
};

}  // namespace pip
