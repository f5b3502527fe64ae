#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace pip {

// On a tentacle's bone: it swings to one side and back, on and on, each tentacle at its own pace.
class JellyfishTentacles : public Component {
 public:
  Vec2 angleRotation{3, 8};  // the least and greatest swing, in degrees
  Vec2 timeRange{5, 8};      // the least and greatest time of one swing, in seconds

 private:
  void OnStart() override;
};

}  // namespace pip
