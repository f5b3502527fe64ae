#pragma once

#include "engine/skeleton.h"
#include "journey/medical/medical_items.h"

namespace pip {

// The seed. Planted, it lies in the hole; each third drop of water makes its flower grow a quarter of the
// way, and the seed shrinks away as the flower comes up.
class SquirrelGrain : public MedicalItems {
 public:
  using actionSquirrelGrain = Callback<>;
  static constexpr const char* kGrowClip = "Grow";

  actionSquirrelGrain OnSquirrelGrainGrowUpComplete;  // once, in full bloom
  Ref<Skeleton> flowerAnim;

  bool IsGrowUpComplete() const { return isGrowUpComplete; }
  float GrowProgress() const { return growprogressMain; }

  // Shows itself planted.
  void Grow();
  // Counts one drop.
  void GrowUp();

 private:
  // Measures the flower before the kit is switched off: it starts as nothing above the ground.
  void OnCreate() override;
  void OnStep() override;
  void GrainHide();
  void SetGrainScale(float scale) { Object().SetLocalScale({scale, scale, 1}); }

  float growprogressMain = 0;
  float growprogressAdditional = 0;
  bool isGrow = false;
  bool isGrainHide = false;
  bool isGrowUpComplete = false;
};

}  // namespace pip
