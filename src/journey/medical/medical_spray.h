#pragma once

#include "journey/medical/medical_items.h"

namespace pip {

// A throat spray. Its cloud of mist flickers while it shows, and stays at least a few seconds each time.
class MedicalSpray : public MedicalItems {
 public:
  Ref<Sprite> spriteRay;         // the cloud, in front of the nozzle
  Ref<SceneObject> workPointGO;  // the nozzle

  // True while the cloud shows or fades.
  bool IsRayShow() const { return isRayShow; }
  // Set by the animal once the cloud has reached its mouth.
  bool IsWasShow() const { return isWasShow; }
  void SetIsWasShow(bool value) { isWasShow = value; }
  // The time of the grab on the fixed-step clock, kept here for the animal.
  float GetSprayTime() const { return getSprayTime; }
  void SetGetSprayTime(float time) { getSprayTime = time; }

  // Puffs the cloud, unless it shows or is fading already.
  void ShowRay();
  // Fades the cloud out, once it has shown for its least time. A fade that has begun always completes, and
  // until then the cloud cannot be shown again.
  void HideRay();

 private:
  void OnColorUpdate(float val);
  void OnHideRayComplete();
  void ChangeRayImg();
  // The fades run on the cloud, so that nothing which stops the spray's own tweens, a press for one, cuts a
  // fade short and leaves the cloud stuck.
  SceneObject& Cloud() const { return spriteRay->Object(); }

  bool isRayShow = false;
  bool isHideStart = false;  // a fade waits or runs
  bool isWasShow = false;
  float getSprayTime = 0;
  float rayShowTime = 0;
};

}  // namespace pip
