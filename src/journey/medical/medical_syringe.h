#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A syringe that tilts up while it is held, and empties through four pictures when it is put to the spot.
class MedicalSyringe : public MedicalItems {
 public:
  using actionMedicalSyringe = Callback<>;

  static constexpr int kLastPicture = 4;
  static constexpr float kTurnSpeed = 100;  // degrees a second
  static constexpr float kHeldAngle = 45;

  actionMedicalSyringe OnInjectionComplete;  // with the last picture
  Ref<SceneObject> workPointGO;              // the needle's tip

  int SiryngeNum() const { return siryngeNum; }

  // Remembers the bag as the way home, then the usual arc.
  void Show() override;
  void PutUp() { Turn(kHeldAngle); }
  void PutDown() { Turn(0); }
  // The pictures follow 0.1 s from now, and 0.5 s apart.
  void DoInjection() { Invoke(&MedicalSyringe::Injection, kFirstPictureAfter); }
  void Injection();
  using MedicalItems::Hide;
  // Back into the bag, at half size, after a delay.
  void Hide(float delay) { Invoke(&MedicalSyringe::Hide, delay); }
  void Hide();

 private:
  static constexpr float kFirstPictureAfter = 0.1f;
  static constexpr float kPicturePause = 0.5f;

  void Turn(float degrees);

  int siryngeNum = 1;  // never goes back: the syringe is used once
};

}  // namespace pip
