#pragma once

#include "journey/animals/patient.h"
#include "worlds/autumn/hedgehog/hedgehog_animation.h"
#include "worlds/autumn/hedgehog/hedgehog_fur_controller.h"
#include "worlds/autumn/hedgehog/hedgehog_plate.h"
#include "worlds/autumn/hedgehog/hedgehog_pot_controller.h"

namespace pip {

// Microbes live in the hedgehog's fur. The child catches each one as it peeps out and puts it on a plate, and
// the tuft it came from bursts. When the fur is clean the hedgehog trots off, and the microbes go into the
// jars of their colours.
class Autumn_Animals_Hedgehog : public Patient<AnimalsGeneral> {
 public:
  Autumn_Animals_Hedgehog();

  Ref<Autumn_Animals_HedgehogAnimation> script_Autumn_Animals_HedgehogAnimation;
  Ref<HedgehogPlate> script_HedgehogPlate;
  Ref<HedgehogFurController> script_HedgehogFurController;
  Ref<HedgehogPotController> script_HedgehogPotController;

  Autumn_Animals_HedgehogAnimation& Animation() const { return *script_Autumn_Animals_HedgehogAnimation; }

  void StartGame() override;
  // Keeps a microbe that already lies on the plate on the plate.
  Vec3 OnMovePosition(Vec3 position);

 private:
  using Hedgehog = Autumn_Animals_Hedgehog;

  void OnStart() override;
  void BeginTreatment() override;

  void OnShowHedgehogPlate();
  void OnHideHedgehogPlate();
  void OnMicrobeCleanComplete();
  void HedgehogMoveAway();
  void OnHedgehogMoveAwayComplete();
  void GameComplete() { FinishTreatment(AnimalVoices::Praise::CutsIn); }

  void OnMovingObjectTouchDown() override;
  void OnMovingObjectTouchUp() override;
  // Both are false for anything but a microbe.
  bool CheckMicrobeDown(SceneObject& held);
  bool CheckMicrobeUp(SceneObject& held);
  void OnPlate(HedgehogMicrobe& microbe);
  void IntoJar(HedgehogMicrobe& microbe);
};

}  // namespace pip
