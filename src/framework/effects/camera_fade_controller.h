#pragma once

#include "engine/plane.h"

namespace pip {

// Fades the whole view to and from black, on game time. A fade takes over from the one before it.
class CameraFadeController {
 public:
  static constexpr float timeCameraFade = 0.6f;

  // Darkens, and stays black.
  static void CameraFadeIn(float delay = 0, Callback<> onComplete = {});
  static void CameraFadeIn(Callback<> onComplete) { CameraFadeIn(0, std::move(onComplete)); }

  // Turns black at once, and clears.
  static void CameraFadeOut(float delay = 0, Callback<> onComplete = {});
  static void CameraFadeOut(Callback<> onComplete) { CameraFadeOut(0, std::move(onComplete)); }

 private:
  static ScreenFade& Layer();
  static void FadeTo(float opacity, float delay, Callback<> onComplete);

  static inline Ref<ScreenFade> cameraFadeObj;  // goes with its scene
};

}  // namespace pip
