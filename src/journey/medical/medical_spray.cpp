/*
 * Fades the cloud with one value tween at a time while a repeating call swaps its two images. The
 * cloud counts as shown from ShowRay until the fade out has completed, and that end also stops the
 * flicker.
 */
#include "journey/medical/medical_spray.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/tween.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kLeastShowTime = 3;
constexpr float kFirstFlicker = 0.2f;
constexpr float kFlickerInterval = 0.1f;
constexpr const char* kMist = "spray2";
constexpr const char* kOtherMist = "spray3";

}  // namespace

void MedicalSpray::ShowRay() {
  if (isRayShow) return;
  PlaySound(SOUND_TYPE::ITEM_SPRAY);
  isRayShow = true;
  isHideStart = false;
  rayShowTime = clocks::FixedTime();
  tween::Stop(Cloud(), tween::Kind::Value);
  tween::Value(Cloud(), spriteRay->colour.a, 1, Ease::OutExpo, Call(&MedicalSpray::OnColorUpdate),
               {.time = kFadeTime});
  InvokeRepeating(&MedicalSpray::ChangeRayImg, kFirstFlicker, kFlickerInterval);
}

void MedicalSpray::HideRay() {
  if (isHideStart || !isRayShow) return;
  isHideStart = true;
  // A fade in that is still running would go on writing the alpha against this one.
  tween::Stop(Cloud(), tween::Kind::Value);
  const float shown = clocks::FixedTime() - rayShowTime;
  // Shown for 1 s, the cloud waits 2 s more; after 5 s the rest would be negative, so it is cut to
  // 0 and the fade starts at once.
  tween::Value(Cloud(), spriteRay->colour.a, 0, Ease::OutExpo, Call(&MedicalSpray::OnColorUpdate),
               {.time = kFadeTime,
                .delay = std::max(kLeastShowTime - shown, 0.f),
                .onComplete = Call(&MedicalSpray::OnHideRayComplete)});
}

void MedicalSpray::OnColorUpdate(float val) { spriteRay->colour = Colour::White(val); }

void MedicalSpray::OnHideRayComplete() {
  isRayShow = false;
  isHideStart = false;
  CancelInvoke(&MedicalSpray::ChangeRayImg);
}

void MedicalSpray::ChangeRayImg() {
  // Whatever image the sprite starts with, the first swap leads into the pair.
  spriteRay->SetImage(spriteRay->ImageName() == kOtherMist ? kMist : kOtherMist);
}

}  // namespace pip
