#pragma once

#include "journey/animals/patient.h"
#include "journey/medical/animals_general_medical.h"
#include "worlds/autumn/rabbit/rabbit_animation.h"
#include "worlds/autumn/rabbit/rabbit_color_pulse.h"
#include "worlds/autumn/rabbit/rabbit_mummy_controller.h"
#include "worlds/autumn/rabbit/rabbit_wound_controller.h"

namespace pip {

// The child pulls the rabbit's old bandages off, listens to its heart, gives it an injection and puts a
// plaster on every scrape. The bandages can be pulled as soon as the rabbit is met; the first tap, which
// brings the bag, is awaited only when they are off.
class Autumn_Animals_Rabbit : public Patient<AnimalsGeneralMedical> {
 public:
  // How near a tool's working point must come to its target.
  static constexpr float kOnTarget = 50;

  Autumn_Animals_Rabbit();

  Ref<RabbitMummyController> script_RabbitMummyController;
  Ref<Autumn_Animals_RabbitAnimation> script_Autumn_Animals_RabbitAnimation;
  Ref<RabbitColorPulse> script_RabbitHeart;  // the stethoscope's target, switched off until it is needed
  Ref<RabbitColorPulse> script_RabbitGoal;   // the syringe's
  Ref<RabbitWoundController> script_RabbitWoundController;

  void StartGame() override;
  void SkipGame() override;

 private:
  using Rabbit = Autumn_Animals_Rabbit;

  void OnStart() override;
  void BeginTreatment() override { ShowItemNext(); }
  Autumn_Animals_RabbitAnimation& Animation() const { return *script_Autumn_Animals_RabbitAnimation; }

  // The steps.
  void ShowMedicalItems() { ShowBagAndCap(); }
  void ShowPhonendoscope();
  void ShowSyringe();
  void ShowPatch();

  void OnMedicalShowComplete(MedicalMain& item) override;
  void OnMedicalHideComplete(MedicalMain& item) override;
  void OnTouchableObjectTouchDown() override;
  void OnMovingObjectTouchDown() override;
  void OnMovingObjectMove() override {}
  void OnMovingObjectTouchUp() override;

  // Each is false for a missing item or one of another type. On release, true means that it reached its
  // target.
  bool CheckSyringeDown(MedicalMain* item);
  bool CheckPhonedoscopeDown(MedicalMain* item);
  bool CheckPhonedoscopeUp(MedicalMain* item);
  bool CheckSyringeUp(MedicalMain* item);

  void OnMummyRemoveComplete();
  void AwaitTheFirstTap();
  void OnInjectionComplete();
  void OnRabbitWoundComplete();
  void OnLevelCompleteExt() { FinishTreatment(AnimalVoices::Praise::CutsIn); }
  // A glad moment, then the face that the rabbit had.
  void Glad(float forSeconds, bool thenSad);
};

}  // namespace pip
