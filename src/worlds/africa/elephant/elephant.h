#pragma once

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/africa/elephant/elephant_dirty_controller.h"
#include "worlds/africa/elephant/elephant_gift_box.h"
#include "worlds/africa/elephant/elephant_pimples_controller.h"
#include "worlds/africa/elephant/elephant_sores_controller.h"

namespace pip {

// The child scrapes the elephant's mud off with a spoon and drops that into the bucket, dabs cream on its
// pimples, swabs its sores, and gives it a bow.
class Africa_Animals_Elephant : public Patient<AnimalsGeneralMedical> {
 public:
  Africa_Animals_Elephant();

  Ref<Africa_Animals_ElephantAnimation> script_Africa_Animals_ElephantAnimation;
  Ref<ElephantDirtyController> script_ElephantDirtyController;
  Ref<ElephantPimplesController> script_ElephantPimplesController;
  Ref<ElephantSoresController> script_ElephantSoresController;
  Ref<PolygonCollider> elephantPolygoneCollider2d;  // only its bounds are used, so it stays switched off
  Ref<ElephantGiftBox> script_ElephantGiftBox;

 private:
  using Elephant = Africa_Animals_Elephant;

  void OnStart() override;
  void BeginTreatment() override { ShowBagAndCap(); }
  Africa_Animals_ElephantAnimation& Animation() const { return *script_Africa_Animals_ElephantAnimation; }

  // The steps.
  void ShowSpoon() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::spoon)); }
  void ShowCream() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::cream)); }
  void ShowSwab() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::swab)); }
  void ShowGifts();

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectMove() override;
  void OnMovingObjectTouchUp() override;

  // Each rule is true when it has dealt with the gesture. On release, that means that the tool is finished.
  bool CheckSpoonDown(MedicalMain* item);
  bool CheckSpoonMove(MedicalMain* item);
  bool CheckSpoonUp(MedicalMain* item);
  bool CheckCremeDown(MedicalMain* item);
  bool CheckCremeMove(MedicalMain* item);
  bool CheckCremeUp(MedicalMain* item);
  bool CheckSwabMove(MedicalMain* item);
  bool CheckSwabUp(MedicalMain* item);
  bool PutAwayIf(bool finished, MedicalItems& tool);

  void OnElephantDirtyClean();
  void OnBucketItemDropDown(MedicalMain* item);
  void OnElephantPimplesClean() { Animation().Happy(); }
  void OnElephantSoresClean() { Animation().Happy(); }
  void OnGiftBoxComplete();
};

}  // namespace pip
