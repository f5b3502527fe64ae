#pragma once

#include "worlds/autumn/wolf/wolf_particals_main.h"

namespace pip {

// A bubble of foam that rises off the brush.
class WolfParticalBubble : public WolfParticalsMain {
 public:
  // Rises from wherever it is put, growing as it fades.
  void Fly();

 private:
  void GiveBack() override;
};

}  // namespace pip
