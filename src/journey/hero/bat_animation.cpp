/*
 * Layers the bat's clips: flight runs on while faces, blinks and tricks play over it. The kept
 * face is stored apart from the one on show, so a trick can change his look for a while and the
 * kept face comes back afterwards. While a trick plays, face changes are not shown, but a kept one
 * is remembered. Blinks form a chain in which each one schedules the next.
 */
#include "journey/hero/bat_animation.h"

#include "engine/random.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "framework/audio/play.h"

namespace pip {
namespace {

constexpr const char* kFly = "Fly";
constexpr float kSlowFlight = 15;  // frames a second
constexpr float kFastFlight = 25;
constexpr float kRestAfterTrick = 0.1f;
constexpr int kPairsOfGlasses = 3;
constexpr int kCrazyTrickChance = 51;
constexpr int kSpeakWhenFedChance = 49;

// Clip numbers have two digits: 1 gives Tap_01 and 10 gives Tap_10.
std::string TapClip(int number) { return (number < 10 ? "Tap_0" : "Tap_") + std::to_string(number); }

}  // namespace

void Bat_Animation::OnStart() {
  selfAnim->onTrigger = Call(&Bat_Animation::OnAnimalsUserDelegate);
  StartEyeClip();
}

float Bat_Animation::Play(std::string_view clip) { return SkeletonAnimTools::PlayAnimation(*selfAnim, clip); }

void Bat_Animation::KeepFace(FACE_STATUS face) {
  SetFaceByType(face);
  // Stored even when a trick kept the face from being shown; OnTapComplete then shows it.
  selfFaceStatus = face;
}

void Bat_Animation::SetFaceByType(FACE_STATUS face) {
  if (IsTapPlayAnim()) return;
  if (face == FACE_STATUS::normal) Play("FaceNormal");
  if (face == FACE_STATUS::hapy) Play("FaceHapy");
  if (face == FACE_STATUS::sad) Play("FaceSad");
  if (face == FACE_STATUS::crazy) Play("FaceCrazy");
}

void Bat_Animation::FlySlow() { Fly(FLY_STATUS::slow, kSlowFlight, FACE_STATUS::normal); }

void Bat_Animation::FlyFast() { Fly(FLY_STATUS::fast, kFastFlight, FACE_STATUS::hapy); }

void Bat_Animation::Fly(FLY_STATUS status, float framesPerSecond, FACE_STATUS face) {
  // Started only from a standstill, so that a change between slow and fast alters the speed
  // without restarting the wing beat.
  if (selfFlyStatus == FLY_STATUS::stop) Play(kFly);
  selfAnim->SetSpeed(kFly, framesPerSecond);
  selfFlyStatus = status;
  KeepFace(face);
}

void Bat_Animation::FlyStop() {
  selfAnim->Stop(kFly);
  selfFlyStatus = FLY_STATUS::stop;
  FaceNormal();
}

bool Bat_Animation::IsTapPlayAnim() const {
  // Clips are numbered from 1 to iTapCount, so a new trick needs both its clip and a higher count.
  for (int number = 1; number <= iTapCount; ++number) {
    if (selfAnim->IsPlaying(TapClip(number))) return true;
  }
  return false;
}

void Bat_Animation::Tap() {
  if (IsTapPlayAnim()) return;
  const int number = RandomInt(1, iTapCount + 1);
  // The face must come before the clip, because SetFaceByType does nothing once a trick is
  // playing.
  SetFaceByType(Chance(kCrazyTrickChance) ? FACE_STATUS::crazy : FACE_STATUS::hapy);
  // The kept face returns a little after the clip's end, since SetFaceByType would ignore it if
  // the clip still counted as playing: a trick of 1.2 s brings it back at 1.3 s.
  Invoke(&Bat_Animation::OnTapComplete, Play(TapClip(number)) + kRestAfterTrick);
}

void Bat_Animation::Eat() {
  if (Chance(kSpeakWhenFedChance)) PlayVoice(VOICE_TYPE::STAR_BAT_EAT);
  PlaySound(SOUND_TYPE::EAT);
  Play("Eat");
}

void Bat_Animation::Speak() { Play("Speak"); }

void Bat_Animation::ShowGlass() {
  const int pair = RandomInt(1, kPairsOfGlasses + 1);
  // The pair is chosen while the images are swapped, before Wear shows the bone.
  SkeletonAnimTools::ChangeImages(*selfAnim, "Glass", "glass1", "glass" + std::to_string(pair));
  Wear("Glass");
  selfAnim->Play("Normal");
}

void Bat_Animation::ShowCap() { Wear("Cap"); }

void Bat_Animation::Wear(std::string_view name) {
  // A skeleton without this bone is left as it is.
  if (Bone* bone = SkeletonAnimTools::GetBone(*selfAnim, name)) bone->shown = true;
}

void Bat_Animation::StartEyeClip() {
  Invoke(&Bat_Animation::EyeClip, RandomReal(kShortestBlinkPause, kLongestBlinkPause));
}

void Bat_Animation::EyeClip() {
  // Follows the kept face, not one shown for a moment by a trick. Normal and sad share the plain
  // blink.
  Play(selfFaceStatus == FACE_STATUS::hapy    ? "Eye_clipHapy"
       : selfFaceStatus == FACE_STATUS::crazy ? "Eye_clipCrazy"
                                              : "Eye_clip");
  // Schedules the next blink; StartEyeStop breaks the chain by cancelling that call.
  StartEyeClip();
}

void Bat_Animation::OnAnimalsUserDelegate(const std::string& tag) {
  // The sound follows the OnWing trigger in the animation, so it keeps time with the wings at
  // either speed.
  if (isPlayWingEffect && tag == "OnWing") PlaySound(SOUND_TYPE::WING);
}

}  // namespace pip
