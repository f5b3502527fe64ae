#pragma once

#include "engine/plane.h"

namespace pip {

// Dims the scene behind a pop-up, on real time. Its plane follows the camera.
class PopUp_FadeController : public Component {
 public:
  float timeToFullBlack = 0.5f;
  float maxFadeInValue = 200;  // of 255

  // `planeDepth` is the plane's world z.
  void FadeIn(float planeDepth);
  // At the last depth, after a delay in game time.
  void FadeInWithDelay(float delay) { Invoke(&PopUp_FadeController::FadeInAgain, delay); }
  // The plane stays, clear.
  void FadeOut() { Fade(maxFadeInValue, 0); }
  void DeleteFadePlane();

 private:
  void OnDestroy() override { DeleteFadePlane(); }
  void Init();
  void FadeInAgain() { FadeIn(depth); }
  void Fade(float from, float to);
  void OnFadeUpdate(float value);

  Ref<Plane> plane;
  float depth = 0;
};

}  // namespace pip
