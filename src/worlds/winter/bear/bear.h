#pragma once

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/winter/bear/bear_animation.h"
#include "worlds/winter/bear/bear_den_controller.h"
#include "worlds/winter/bear/bear_leaf_controller.h"
#include "worlds/winter/bear/bear_stones_controller.h"

namespace pip {

// The bear cannot sleep through the winter, for he has no den. The child digs one with the shovel, lays
// stones round its rim and fills it with leaves; then he lies down in it and falls asleep.
class Winter_Animals_Bear : public Patient<AnimalsGeneralMedical> {
 public:
  Winter_Animals_Bear();

  Ref<Winter_Animals_BearAnimation> script_Winter_Animals_BearAnimation;
  Ref<BearDenController> script_BearDenController;
  Ref<BearStonesController> script_BearStonesController;
  Ref<BearLeafController> script_BearLeafController;
  Ref<SceneObject> bearPositionGO;  // where he lies in the den
  Ref<SceneObject> denFrontGO;  // the near side of the den, which shows in front of him once he lies in it

 private:
  using Bear = Winter_Animals_Bear;

  void OnStart() override;
  void BeginTreatment() override;
  Winter_Animals_BearAnimation& Animation() const { return *script_Winter_Animals_BearAnimation; }

  // The steps.
  void ShowShovel();
  void ShowStones() { script_BearStonesController->ShowStones(); }

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMouseDownUpdate() override;
  void OnMovingObjectTouchUp() override;

  bool CheckShovelDown(MedicalMain* item);
  bool CheckShovelMove(MedicalMain* item);
  bool CheckShovelUp(MedicalMain* item);

  void OnBearStonesControllerComplete() { script_BearLeafController->ShowLeafs(); }
  void OnBearLeafControllerComplete();
};

}  // namespace pip
