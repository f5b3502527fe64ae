#pragma once

#include <string>

#include "engine/skeleton.h"
#include "journey/animals/face_status.h"

namespace pip {

// Plays the bat's skeleton: flight, faces, blinks, tricks, and what he wears.
class Bat_Animation : public Component {
 public:
  enum class FLY_STATUS { slow, fast, stop };

  Ref<Skeleton> selfAnim;
  bool isPlayWingEffect = false;  // wing beats are heard

  // The bat keeps these faces, and returns to them after a trick.
  void FaceNormal() { KeepFace(FACE_STATUS::normal); }
  void FaceHapy() { KeepFace(FACE_STATUS::hapy); }
  void FaceSad() { KeepFace(FACE_STATUS::sad); }
  void FaceCrazy() { KeepFace(FACE_STATUS::crazy); }
  void FaceNormal(float delay) { Invoke(&Bat_Animation::FaceNormal, delay); }
  void FaceHapy(float delay) { Invoke(&Bat_Animation::FaceHapy, delay); }
  void FaceSad(float delay) { Invoke(&Bat_Animation::FaceSad, delay); }
  void FaceCrazy(float delay) { Invoke(&Bat_Animation::FaceCrazy, delay); }
  // Shows a face without keeping it. Nothing happens during a trick.
  void SetFaceByType(FACE_STATUS face);

  void FlySlow();
  void FlyFast();
  void FlyStop();

  // A random trick, unless one is under way.
  void Tap();
  void Eat();
  void Eat(float delay) { Invoke(&Bat_Animation::Eat, delay); }
  void Speak();
  void Speak(float delay) { Invoke(&Bat_Animation::Speak, delay); }

  void ShowGlass();
  void ShowCap();

  void StartEyeClip();
  // Stops the blinking; a blink under way ends by itself.
  void StartEyeStop() { CancelInvoke(&Bat_Animation::EyeClip); }

 private:
  static constexpr int iTapCount = 3;

  void OnStart() override;
  void KeepFace(FACE_STATUS face);
  void Fly(FLY_STATUS status, float framesPerSecond, FACE_STATUS face);
  bool IsTapPlayAnim() const;
  void OnTapComplete() { SetFaceByType(selfFaceStatus); }
  void EyeClip();
  void OnAnimalsUserDelegate(const std::string& tag);
  float Play(std::string_view clip);
  void Wear(std::string_view bone);

  FLY_STATUS selfFlyStatus = FLY_STATUS::stop;
  FACE_STATUS selfFaceStatus = FACE_STATUS::normal;
};

}  // namespace pip
