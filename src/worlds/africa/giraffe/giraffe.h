#pragma once

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "journey/medical/medical_ice.h"
#include "journey/medical/medical_tablet_bottle.h"
#include "journey/medical/medical_wipes_box.h"
#include "worlds/africa/giraffe/giraffe_animation.h"

namespace pip {

// The giraffe has a cold. The child takes her temperature, cools her head with ice, wipes her nose, gives her
// a tablet, and wraps her in a scarf.
class Africa_Animals_Girafe : public Patient<AnimalsGeneralMedical> {
 public:
  Africa_Animals_Girafe();

  Ref<Africa_Animals_GirafeAnimation> script_Africa_Animals_GirafeAnimation;
  Ref<SceneObject> nosePointGO;
  Ref<SceneObject> neckPointGO;
  Template prefab_Scraft;

  void StartGame() override;
  void SkipGame() override;

 private:
  using Giraffe = Africa_Animals_Girafe;

  void OnStart() override;
  void BeginTreatment() override { ShowBagAndCap(); }

  Africa_Animals_GirafeAnimation& Animation() const { return *script_Africa_Animals_GirafeAnimation; }
  MedicalTemp& Temp() const { return *GetMedicalItem<MedicalTemp>(MEDICAL_ITEMS_TYPE::temp); }
  MedicalIce& Ice() const { return *GetMedicalItem<MedicalIce>(MEDICAL_ITEMS_TYPE::ice); }
  MedicalWipesBox& WipesBox() const {
    return *GetMedicalItem<MedicalWipesBox>(MEDICAL_ITEMS_TYPE::wipes_box);
  }
  MedicalTabletBottle& Bottle() const {
    return *GetMedicalItem<MedicalTabletBottle>(MEDICAL_ITEMS_TYPE::tablet_bottle);
  }
  MedicalTablet& Tablet() const { return *GetMedicalItem<MedicalTablet>(MEDICAL_ITEMS_TYPE::tablet); }

  // The steps.
  void ShowTemp() { ShowMedicalItem(Temp()); }
  void ShowIce();
  void ShowWipesBox() { ShowMedicalItem(WipesBox()); }
  void ShowTabletBottle();
  void ShowScraft();

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectMove() override { CheckWipesMove(HeldItem()); }
  void OnMovingObjectTouchUp() override;

  // Each rule is for one kind of item. On release, true means that the item has done its work.
  bool CheckTemp(MedicalMain* item);
  bool CheckIceUp(MedicalMain* item);
  bool CheckWipesMove(MedicalMain* item);
  bool CheckWipesUp(MedicalMain* item);
  bool CheckTabletUp(MedicalMain* item);
  bool CheckScraftUp(MedicalMain* item);

  void TakeWipe();
  // Takes an item from the child and sets it on its spot.
  void Wear(MedicalItems& item);

  void OnTempScriptComplete() { SetBagTouchActive(); }
  void OnIceScriptComplete();
  void OnBucketItemDropDown(MedicalMain* item);
  void OnHealed();

  int wipesCount = 0;  // out of the box, and not yet in the bucket
};

}  // namespace pip
