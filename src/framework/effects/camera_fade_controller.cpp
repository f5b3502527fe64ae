/*
 * Fades by tweening the opacity of one screen layer, where 1 is black and 0 is clear. The layer is
 * made when a fade first needs it, and again after a scene has taken the old one with it.
 */
#include "framework/effects/camera_fade_controller.h"

#include "engine/scene.h"
#include "engine/tween.h"

namespace pip {

void CameraFadeController::CameraFadeIn(float delay, Callback<> onComplete) {
  FadeTo(1, delay, std::move(onComplete));
}

void CameraFadeController::CameraFadeOut(float delay, Callback<> onComplete) {
  // Set before the tween, so the screen is black during the delay too.
  Layer().opacity = 1;
  FadeTo(0, delay, std::move(onComplete));
}

ScreenFade& CameraFadeController::Layer() {
  if (!cameraFadeObj) cameraFadeObj = NewObject("camera fade").Add<ScreenFade>();
  return *cameraFadeObj;
}

void CameraFadeController::FadeTo(float opacity, float delay, Callback<> onComplete) {
  tween::FadeTo(Layer(), opacity,
                {.time = timeCameraFade,
                 .delay = delay,
                 .ease = Ease::Linear,
                 .name = "CameraFade",
                 .onComplete = std::move(onComplete)});
}

}  // namespace pip
