#pragma once

#include <vector>

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/winter/yak/yak_animation.h"
#include "worlds/winter/yak/yak_food_controller.h"
#include "worlds/winter/yak/yak_nail.h"
#include "worlds/winter/yak/yak_stairs_controller.h"

namespace pip {

// The yak paces up on a ledge and cannot come down. The child lays the boards of his stairs, sets six nails
// into them and strikes each with the hammer; he hops down, and is fed three times.
class Winter_Animals_Yak : public Patient<AnimalsGeneralMedical> {
 public:
  Winter_Animals_Yak();

  Ref<YakStairsController> script_YakStairsController;
  Ref<YakFoodController> script_YakFoodController;
  Ref<Winter_Animals_YakAnimation> script_Winter_Animals_YakAnimation;
  Ref<SceneObject> nailStartPosGO;  // the nails appear around it
  Template prefab_Nail;
  YakNail::Slots list_NailsPos = std::make_shared<std::vector<Ref<SceneObject>>>();

  // The nails not yet struck, and the blinking hint of where one goes, if it is shown.
  const std::vector<Ref<YakNail>>& List_Nails() const { return list_Nails; }
  YakNail* TutorialNail() const { return tutorialNail.Get(); }

  void StartGame() override;

 private:
  using Yak = Winter_Animals_Yak;

  void OnStart() override;
  void BeginTreatment() override;
  Winter_Animals_YakAnimation& Animation() const { return *script_Winter_Animals_YakAnimation; }

  void OnYakStairsControllerComplete();
  void ShowHammer();
  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override { OpenBag(); }
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectTouchUp() override;
  void OnMouseDownUpdate() override;

  void OnYakNailShowComplete(YakNail& nail);
  bool CheckHammerDown(MedicalMain* item);
  void CheckNailUp(YakNail& nail);
  bool CheckHammerUp(MedicalMain* item);
  void CheckHammerMove();
  void ShowNailTutorial();
  void HideNailTutorial();

  void OnWinter_Animals_YakAnimationComplete();
  void OnFoodComplete() { FinishTreatment(AnimalVoices::Praise::CutsIn); }

  std::vector<Ref<YakNail>> list_Nails;
  Ref<YakNail> tutorialNail;
};

}  // namespace pip
