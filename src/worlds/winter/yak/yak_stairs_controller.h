#pragma once

#include <vector>

#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/yak/yak_animation.h"
#include "worlds/winter/yak/yak_board.h"

namespace pip {

// The yak's first task: the boards rise, and the child lays each on its marker on the stairs.
class YakStairsController : public Component {
 public:
  using actionYakStairsController = Callback<>;

  actionYakStairsController OnYakStairsControllerComplete;  // the last board lies in place
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Winter_Animals_YakAnimation> script_Winter_Animals_YakAnimation;
  std::vector<Ref<YakBoard>> list_Boards;  // those not yet laid

  // Brings the boards up, one after another in a random order.
  void ShowBoards();

 protected:
  void OnStart() override;

 private:
  void OnYakBoardShowComplete(YakBoard& board);
  YakBoard* HeldBoard() const;
  void OnMouseDown();
  void OnMouseUp();
};

}  // namespace pip
