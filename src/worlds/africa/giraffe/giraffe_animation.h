#pragma once

#include <string_view>

#include "journey/animals/animals_animation_general.h"

namespace pip {

// The signs of the giraffe's cold. Each clip's length is returned, in seconds.
class Africa_Animals_GirafeAnimation : public AnimalsAnimationGeneral {
 public:
  // Until her next face.
  float MouthOpen() { return Play("MouthOpen"); }

  float SpotShow() { return Play("SpotShow"); }
  float SpotHide() { return Play("SpotHide"); }
  float SpotNoseShow() { return Play("SpotNoseShow"); }
  float SpotNoseHide() { return Play("SpotNoseHide"); }
  float SpotFlash() { return Play("SpotFlash"); }
  float SpotFlashStop();

  float SnotRun() { return Play("SnotRun"); }
  float SnotShow();
  // She blows her nose. 0 while she is at it already.
  float SnotHeadShake();

  // She sneezes every few seconds until she is stopped.
  void SnizeStart();
  void SnizeStop();

 private:
  void Snize();
};

}  // namespace pip
