/*
 * Plays an animal's faces and blinks on its skeleton and passes taps on. Blinking is a chain that
 * renews itself: StartEyeClip schedules EyeClip after 2 to 5 seconds, and EyeClip schedules the
 * next one until StopEyeClip breaks the chain. The face shown last is remembered, and decides
 * which blink is played.
 */
#include "journey/animals/animals_animation_general.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "framework/audio/play.h"

namespace pip {
namespace {

constexpr float kTapDelay = 0.1f;

}  // namespace

void AnimalsAnimationGeneral::OnStart() {
  useTouchBy = touchType::touchTestBy_skinnedmesh;
  selfAnim->onTrigger = [](const std::string& tag) {
    if (tag == "OnStep") PlaySound(SOUND_TYPE::ANIMALS_STEP);
  };
  StartEyeClip();
}

float AnimalsAnimationGeneral::Play(std::string_view clip) {
  return SkeletonAnimTools::PlayAnimation(*selfAnim, clip);
}

float AnimalsAnimationGeneral::ShowFace(FACE_STATUS face) {
  selfFaceStatus = face;
  StopFaceInvoke();
  // Whatever is neither hapy nor sad gets the normal clip.
  return Play(face == FACE_STATUS::hapy  ? strFaceHapy
              : face == FACE_STATUS::sad ? strFaceSad
                                         : strFaceNormal);
}

void AnimalsAnimationGeneral::StopFaceInvoke() {
  CancelInvoke(&AnimalsAnimationGeneral::Happy);
  CancelInvoke(&AnimalsAnimationGeneral::Normal);
  CancelInvoke(&AnimalsAnimationGeneral::Sad);
}

void AnimalsAnimationGeneral::StartEyeClip() {
  Invoke(&AnimalsAnimationGeneral::EyeClip, RandomReal(kShortestBlinkPause, kLongestBlinkPause));
}

void AnimalsAnimationGeneral::EyeClip() {
  // EyeClip can also be called directly while a blink is pending. Cancelling that one first keeps
  // a single chain running.
  StopEyeClip();
  // A sad animal shares the plain blink with a normal one.
  Play(selfFaceStatus == FACE_STATUS::hapy ? strEyeClipHapy : strEyeClip);
  StartEyeClip();
}

void AnimalsAnimationGeneral::touchUp() {
  // While a pop-up has stopped game time, a delayed call would never come.
  if (clocks::TimeScale() == 0) return OnAnimalTouchDownSend();
  Invoke(&AnimalsAnimationGeneral::OnAnimalTouchDownSend, kTapDelay);
}

}  // namespace pip
