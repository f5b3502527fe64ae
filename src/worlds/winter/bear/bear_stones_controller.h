#pragma once

#include <vector>

#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/bear/bear_animation.h"
#include "worlds/winter/bear/bear_stone.h"

namespace pip {

// The stones that the child lays round the den. One glows when the child waits; after more than three misses
// in a row, the next stone taken shows a spot where it can go.
class BearStonesController : public Component {
 public:
  static constexpr float kHelpAfter = 5;
  static constexpr int kMissesBeforeHint = 3;

  Callback<> OnBearStonesControllerComplete;
  std::vector<Ref<BearStone>> list_Stones;  // those not yet in place
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Winter_Animals_BearAnimation> script_Winter_Animals_BearAnimation;

  void ShowStones();
  void StartHelpTimer() { Invoke(&BearStonesController::ShowHelp, kHelpAfter); }
  void ShowHelp();
  void HideHelp();
  void OnBearStoneShowComplete(BearStone& stone);

  bool IsComplete() const { return isComplete; }

 private:
  void OnStart() override;
  void OnMouseDown();
  void OnMouseUp();
  BearStone* HeldStone() const;

  int fallCount = 0;
  bool isComplete = false;
};

}  // namespace pip
