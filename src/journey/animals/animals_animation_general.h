#pragma once

#include <string>

#include "engine/skeleton.h"
#include "framework/input/touchable_item.h"
#include "journey/animals/face_status.h"

namespace pip {

// On an animal's skeleton: plays its faces, blinks and footsteps, and reports taps on its body.
class AnimalsAnimationGeneral : public touchableItem {
 public:
  using actionAnimalTouchEvent = Callback<>;

  // Raised shortly after a touch ends on the body.
  actionAnimalTouchEvent OnAnimalTouchDown;
  Ref<Skeleton> selfAnim;

  // An animal may change these as it gets better.
  const std::string& StrFaceHapy() const { return strFaceHapy; }
  void SetStrFaceHapy(std::string_view clip) { strFaceHapy = clip; }
  const std::string& StrFaceNormal() const { return strFaceNormal; }
  void SetStrFaceNormal(std::string_view clip) { strFaceNormal = clip; }
  const std::string& StrFaceSad() const { return strFaceSad; }
  void SetStrFaceSad(std::string_view clip) { strFaceSad = clip; }
  const std::string& StrEyeClip() const { return strEyeClip; }
  void SetStrEyeClip(std::string_view clip) { strEyeClip = clip; }
  const std::string& StrEyeClipHapy() const { return strEyeClipHapy; }
  void SetStrEyeClipHapy(std::string_view clip) { strEyeClipHapy = clip; }

  FACE_STATUS SelfFaceStatus() const { return selfFaceStatus; }

  // Each cancels the faces still to come, and gives its clip's duration, or -1 without the clip.
  float Happy() { return ShowFace(FACE_STATUS::hapy); }
  float Normal() { return ShowFace(FACE_STATUS::normal); }
  float Sad() { return ShowFace(FACE_STATUS::sad); }
  void Happy(float delay) { Invoke(&AnimalsAnimationGeneral::Happy, delay); }
  void Normal(float delay) { Invoke(&AnimalsAnimationGeneral::Normal, delay); }
  void Sad(float delay) { Invoke(&AnimalsAnimationGeneral::Sad, delay); }
  void StopFaceInvoke();
  // Plays the present face again.
  void SetFaceStatus() { ShowFace(selfFaceStatus); }

  void StartEyeClip();
  void EyeClip();
  void StopEyeClip() { CancelInvoke(&AnimalsAnimationGeneral::EyeClip); }
  // Stops the blinking; a blink under way ends by itself, as no clip outlasts it.
  void StartEyeStop() { StopEyeClip(); }

  void touchUp() override;

 protected:
  void OnStart() override;
  // Gives the clip's duration, or -1 without the clip.
  float Play(std::string_view clip);

 private:
  float ShowFace(FACE_STATUS face);
  void OnAnimalTouchDownSend() { OnAnimalTouchDown(); }

  FACE_STATUS selfFaceStatus = FACE_STATUS::normal;
  std::string strFaceHapy = "FaceHapy";
  std::string strFaceNormal = "FaceNormal";
  std::string strFaceSad = "FaceSad";
  std::string strEyeClip = "Eye_clip";
  std::string strEyeClipHapy = "Eye_clipHapy";
};

}  // namespace pip
