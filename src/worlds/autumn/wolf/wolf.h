#pragma once

#include "engine/scene.h"
#include "framework/effects/magic_star_cloud.h"
#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/autumn/wolf/wolf_animation.h"
#include "worlds/autumn/wolf/wolf_mouth_controller.h"

namespace pip {

class MedicalToothbrush;

// The wolf has toothache. He walks up, opens wide, and the child pulls out what is stuck between his teeth,
// scrapes off the stones, brushes, drills out the caries and taps fillings into the holes.
class Autumn_Animals_Wolf : public Patient<AnimalsGeneralMedical> {
 public:
  // Where his body walks to from its holder, and back.
  static constexpr Vec2 kComeInPlace{-33, -122};
  static constexpr int kFillings = 6;

  Autumn_Animals_Wolf();

  Ref<WolfMouthController> script_WolfMouthController;  // its object is off until the close-up
  Ref<Autumn_Animals_WolfAnimation> script_Autumn_Animals_WolfAnimation;
  Ref<Autumn_Animals_WolfAnimation> script_Autumn_Animals_WolfAnimationHead;
  Template prefab_Filling;
  Ref<MagicStarCloud> script_MagicStarCloud;  // its object is off until the end

 private:
  using Wolf = Autumn_Animals_Wolf;

  void OnStart() override;
  void BeginTreatment() override { WolfComeIn(); }
  Autumn_Animals_WolfAnimation& Body() const { return *script_Autumn_Animals_WolfAnimation; }
  Autumn_Animals_WolfAnimation& Head() const { return *script_Autumn_Animals_WolfAnimationHead; }
  WolfMouthController& Mouth() const { return *script_WolfMouthController; }

  // His walk in, the close-up, and his walk out.
  void WolfComeIn();
  void OnWolfComeInComplete();
  void ShowWolfHead();
  void HideWolfHead();
  void WolfComeOut();
  void OnWolfComeOutComplete();
  void WalkTo(Vec2 place, void (Wolf::*onArrived)());

  // The steps.
  void ShowTweezers() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::tweezers)); }
  void ShowOdontolith() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::odontolith)); }
  void ShowToothCleanerTool();
  void ShowDrillingMachine() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::drilling_machine)); }
  void ShowFilling();
  void ShowCompleteStars();

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectMove() override;
  void OnMouseDownUpdate() override;
  void OnMovingObjectTouchUp() override;
  void OnTouchableObjectTouchDown() override;

  // Each rule is false for any other tool. On release, true means that the tool's work is done.
  bool CheckOdontolithDown(MedicalMain* item);
  bool CheckToothpasteDown(MedicalMain* item);
  bool CheckDrillingDown(MedicalMain* item);
  bool CheckTweezersDown(MedicalMain* item);
  bool CheckToothbrushDown(MedicalMain* item);
  bool CheckTweezersMove(MedicalMain* item);
  bool CheckOdontolithMove(MedicalMain* item);
  bool CheckToothpasteMove(MedicalMain* item);
  bool CheckToothbrushMove(MedicalMain* item);
  bool CheckDrillingMove(MedicalMain* item);
  bool CheckTweezersUp(MedicalMain* item);
  bool CheckOdontolithUp(MedicalMain* item);
  bool CheckToothpasteUp(MedicalMain* item);
  bool CheckToothbrushUp(MedicalMain* item);
  bool CheckDrillingUp(MedicalMain* item);
  bool CheckFillingDown(Component* tapped);

  // The head cheers up for a moment, and the child is praised.
  void Praise();
  MedicalToothbrush* Toothbrush() const;
};

}  // namespace pip
