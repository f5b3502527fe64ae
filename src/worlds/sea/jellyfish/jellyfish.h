#pragma once

#include <vector>

#include "engine/scene.h"
#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/sea/jellyfish/jellyfish_algae.h"
#include "worlds/sea/jellyfish/jellyfish_animation.h"
#include "worlds/sea/jellyfish/jellyfish_move.h"
#include "worlds/sea/jellyfish/jellyfish_tablet.h"

namespace pip {

// The jellyfish lies on the beach under seaweed. The child pulls the seaweed off, lifts her into the water,
// and then, five times over, feeds her the one tablet of four whose colour and pattern are her own.
//
// She waits for no first tap: the seaweed can be pulled as soon as she is met, and the skip button goes with
// the first piece let go. Only the bag comes out, once she is in the water.
class Sea_Animals_Jellyfish : public Patient<AnimalsGeneralMedical> {
 public:
  static constexpr int MAX_TABLETS_COUNT = 5;
  static constexpr int kTabletsInAStage = 4;
  static constexpr float kTabletGap = 20;
  static constexpr float kTabletsAboveCamera = 250;

  Sea_Animals_Jellyfish();

  Ref<Sea_Animals_JellyfishAnimation> script_Sea_Animals_JellyfishAnimation;
  Ref<JellyfishAlgaeController> script_JellyfishAlgaeController;
  Ref<JellyfishMove> script_JellyfishMove;
  Ref<SceneObject> mouthPointGO;
  Template prefab_Tablet;
  float tabletWidth = 0;  // of the template's tablet, which lays the row out
  std::vector<Ref<JellyfishTablet>> list_Tablets;
  int tabletsGenCount = 0;

  void StartGame() override;
  void SkipGame() override;

  // A stage: four tablets drop in, of which the first made is the right one.
  void ShowTablets();
  // True when the tablet was the right one, and dropped on her.
  bool CheckTabletUp(JellyfishTablet& tablet);
  // Whether the child may pick tablets now.
  bool IsChoosing() const { return choosing_; }

 private:
  using Jellyfish = Sea_Animals_Jellyfish;

  void OnStart() override;
  void BeginTreatment() override {}
  Sea_Animals_JellyfishAnimation& Animation() const { return *script_Sea_Animals_JellyfishAnimation; }

  void GenerateTabletsType(JellyfishTablet& tablet);
  // Takes it off the list of those in play, with any that have gone.
  void Forget(const JellyfishTablet& tablet);
  void OnTabletShowComplete(JellyfishTablet& tablet);
  void OnTabletHideComplete(JellyfishTablet& tablet);

  void OnJellyfishAlgaeComplete();
  void OnJellyfishComplete();
  void OnJellyfishMoveAwayComplete();

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectMove() override {}
  void OnMovingObjectTouchUp() override;

  bool choosing_ = false;  // from a stage's first landing until the right tablet is fed
};

}  // namespace pip
