/*
 * Runs a chain of shakes by timer and callback: Rotate tilts, springs back and shows the reading,
 * then OnRotateComplete steps the reading and books the next shake after a pause. The chain ends
 * when the reading leaves its range.
 */
#include "journey/medical/medical_temp.h"

#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kFirstShakeDelay = 0.25f;
constexpr float kShakePause = 1;
constexpr float kShakeAngle = 20;
constexpr float kTiltTime = 0.3f;
constexpr float kSpringBackTime = 0.7f;

}  // namespace

void MedicalTemp::StartShake(CHANGE_TYPE change) {
  imgNum = kMiddle;
  tempChangeType = change;
  Invoke(&MedicalTemp::Rotate, kFirstShakeDelay);
}

void MedicalTemp::SetImage(int reading) { selfSprite->SetImage("temp" + std::to_string(reading)); }

void MedicalTemp::OnHideComplete() {
  MedicalItems::OnHideComplete();
  Object().SetActive(false);
}

void MedicalTemp::Rotate() {
  PlaySound(SOUND_TYPE::STAR_BELL);
  // Read afresh for each shake, so a shake begun during another would take a tilted angle for the
  // rest.
  const float rest = Object().Rotation();
  tween::RotateTo(Object(), rest + kShakeAngle, {.time = kTiltTime, .ease = Ease::OutQuart});
  tween::RotateTo(Object(), rest,
                  {.time = kSpringBackTime,
                   .delay = kTiltTime,
                   .ease = Ease::OutElastic,
                   .onComplete = Call(&MedicalTemp::OnRotateComplete)});
  SetImage(imgNum);
}

void MedicalTemp::OnRotateComplete() {
  imgNum += tempChangeType == CHANGE_TYPE::increase ? 1 : -1;
  // Going up shows 2 and 3, then stops at 4; going down shows 2 and 1, then stops at 0.
  if (imgNum < kLowest || imgNum > kHighest) {
    OnTempScriptComplete();
  } else {
    Invoke(&MedicalTemp::Rotate, kShakePause);
  }
}

}  // namespace pip
