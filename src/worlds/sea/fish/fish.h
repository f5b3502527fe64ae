#pragma once

#include "journey/animals/meeting.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/sea/fish/fish_animation.h"
#include "worlds/sea/fish/fish_ball.h"
#include "worlds/sea/fish/fish_eyes.h"
#include "worlds/sea/fish/fish_move.h"

namespace pip {

// A fish stranded on the beach. The child drags it back into the water, then feeds it three spoonfuls of
// mixture, sprays its mouth, puts three drops in each eye and throws it a ball three times; and it swims
// home.
class Sea_Animals_Fish : public AnimalsGeneralMedical {
 public:
  Ref<Sea_Animals_FishAnimation> script_Sea_Animals_FishAnimation;
  Ref<FishMove> script_FishMove;
  Ref<FishEyes> script_FishEyes;
  Ref<FishBall> script_FishBall;  // switched off until its step
  Ref<SceneObject> mouthObjectGO;
  Ref<SceneObject> ballEndPointGO;

  int MixtureUseCount() const { return mixtureUseCount; }

  static constexpr int kSpoonfuls = 3;

  void StartGame() override;
  void PlayStartSound() override;
  void SkipGame() override;

 private:
  using Fish = Sea_Animals_Fish;

  void OnStart() override;
  Sea_Animals_FishAnimation& Animation() const { return *script_Sea_Animals_FishAnimation; }

  // The steps.
  void ShowMixture();
  void ShowSpray() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::spray)); }
  void ShowDrops() { ShowMedicalItem(*GetMedicalItem(MEDICAL_ITEMS_TYPE::drops)); }
  void ShowBall();

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnMovingObjectMove() override;
  void OnMouseDownUpdate() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectTouchUp() override;
  void OnTouchableObjectTouchDown() override;

  // Each is true when the item is its instrument; on release, when that instrument's step has just finished.
  bool CheckSpoonDown(MedicalMain* item);
  bool CheckSprayDown(MedicalMain* item);
  bool CheckDropsDown(MedicalMain* item);
  bool CheckSpoonMove(MedicalMain* item);
  bool CheckSprayMove(MedicalMain* item);
  bool CheckDropsMove(MedicalMain* item);
  bool CheckSpoonUp(MedicalMain* item);
  bool CheckSprayUp(MedicalMain* item);
  bool CheckDropsUp(MedicalMain* item);

  void OnFishMovePositionComplete() { ShowBagAndCap(); }
  void OnFishBallPlayComplete() { Animation().MoveAway(); }
  void OnFishAnimationMoveAwayComplete();

  int mixtureUseCount = 0;
};

}  // namespace pip
