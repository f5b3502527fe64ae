#pragma once

#include <vector>

#include "framework/effects/magic_star.h"

namespace pip {

// When it starts, turns every active sprite on and below its object into a sparkle.
class MagicStarCloud : public Component {
 public:
  // Each sparkle finishes the cycle that it is in.
  void ShineStop();
  void ShineStop(float delay) { Invoke(&MagicStarCloud::ShineStop, delay); }

 private:
  void OnStart() override { OnInit(); }
  void OnInit();

  std::vector<Ref<MagicStar>> list_MsgicStars;
};

}  // namespace pip
