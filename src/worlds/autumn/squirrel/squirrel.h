#pragma once

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/autumn/squirrel/squirrel_animation.h"
#include "worlds/autumn/squirrel/squirrel_dirty_controller.h"
#include "worlds/autumn/squirrel/squirrel_forest_bucket.h"
#include "worlds/autumn/squirrel/squirrel_ground_controller.h"
#include "worlds/autumn/squirrel/squirrel_leaf_controller.h"
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

namespace pip {

// The child clears the squirrel's patch of forest floor: lifts the leaves off in piles, puts what he keeps in
// his basket and the rubbish in the bucket, rakes the leaves away, digs a hole, sows a seed and waters it
// until a sunflower has grown.
class Autumn_Animals_Squirrel : public Patient<AnimalsGeneralMedical> {
 public:
  // His basket stands this far from him, in front and above the floor.
  static constexpr Vec3 kBasketPlace{-242, 100, -2};

  Autumn_Animals_Squirrel();

  Ref<Autumn_Animals_SquirrelAnimation> script_Autumn_Animals_SquirrelAnimation;
  Ref<SquirrelLeafController> script_SquirrelLeafController;
  Ref<SquirrelForestBucket> script_SquirrelForestBucket;
  Ref<SquirrelGroundController> script_SquirrelGroundController;
  Ref<SquirrelDirtyController> script_SquirrelDirtyController;

  // The sorting rule, which the floor asks: true when the basket or the bucket has taken the thing.
  bool CheckObjects(SquirrelObject& piece);

 private:
  using Squirrel = Autumn_Animals_Squirrel;

  void OnStart() override;
  void BeginTreatment() override { ShowItemNext(); }
  Autumn_Animals_SquirrelAnimation& Animation() const { return *script_Autumn_Animals_SquirrelAnimation; }
  void RemoveDecorationObj();

  // The steps.
  void ShowBuckets();
  void ShowRake() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::rake)); }
  void ShowShovel();
  void ShowGrain() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::grain)); }
  void ShowWateringCan() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::watering_can)); }

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMouseDownUpdate() override;
  void OnMovingObjectMove() override;
  void OnMovingObjectTouchUp() override;

  bool CheckRakeDown(MedicalMain* item);
  bool CheckShovelDown(MedicalMain* item);
  bool CheckShovelMove(MedicalMain* item);
  bool CheckRakeMove(MedicalMain* item);
  bool CheckWateringCanMove(MedicalMain* item);
  bool CheckRakeUp(MedicalMain* item);
  bool CheckShovelUp(MedicalMain* item);
  bool CheckGrainUp(MedicalMain* item);
  bool CheckWateringCanUp(MedicalMain* item);

  void OnSquirrelBucketObjectComplete(MedicalMain* item);
  void OnSquirrelGrainGrowUpComplete();
  void PutCanAway();
  void SendCanHome(SquirrelWateringCanController& can);
  void Healed();

  bool isSortingOver = false;
};

}  // namespace pip
