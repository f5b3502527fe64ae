#pragma once

#include <vector>

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "journey/medical/instrumen_glue.h"
#include "worlds/sea/lemur/lemur_animation.h"
#include "worlds/sea/lemur/lemur_move.h"
#include "worlds/sea/lemur/lemur_ship_part.h"

namespace pip {

// The lemur's ship lies broken on the shore while she paces beside it. The child glues the edges of every
// loose part and drags each back into its slot; then she leaps aboard and sails away.
class Sea_Animals_Lemur : public Patient<AnimalsGeneralMedical> {
 public:
  // How near its slot a released part must be to snap in.
  static constexpr float kSnapReach = 50;
  // The row of loose parts: its height above the camera's middle, and the room between two parts.
  static constexpr float kRowHeight = 200;
  static constexpr float kRowGap = 2;

  Sea_Animals_Lemur();

  Ref<Sea_Animals_LemurAnimation> script_Sea_Animals_LemurAnimation;
  Ref<LemurMove> script_LemurMove;
  Ref<LemurShip> script_LemurShip;
  std::vector<Ref<LemurShipPart>> list_ShipParts;

  void StartGame() override;

  // Whether every part is in its slot.
  bool AllPartsPlaced() const;
  // Whether every glue line of every part is lit.
  bool AllGlued() const;

 private:
  using Lemur = Sea_Animals_Lemur;

  void OnStart() override;
  void ClearTheBeachBehindTheShip();
  void BeginTreatment() override { Bag().Show(); }
  Sea_Animals_LemurAnimation& Animation() const { return *script_Sea_Animals_LemurAnimation; }
  InstrumenGlue* Glue() const { return GetMedicalItem<InstrumenGlue>(MEDICAL_ITEMS_TYPE::glue); }

  // The one step: the tube comes out of the bag, and the parts drop in.
  void ShowGlue();
  void ShowShipParts();
  void OnShowShipPartsComplete(Ref<SceneObject> obj);

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectMove() override;
  void OnMovingObjectTouchUp() override;

  // The part whose image `object` is, or none.
  LemurShipPart* PartOf(SceneObject* object) const;
  bool CheckGlueDown(SceneObject* object);
  bool CheckShipPartDown(SceneObject* object);
  bool CheckGlueMove(SceneObject* object);
  bool CheckShipPartUp(SceneObject* object);
  bool CheckGlueUp(SceneObject* object);

  void OnLemurJumpComplete();
  void OnShipMoveAwayComplete() { FinishTreatment(AnimalVoices::Praise::CutsIn); }
};

}  // namespace pip
