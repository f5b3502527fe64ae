#pragma once

#include <vector>

#include "engine/sprite.h"

namespace pip {

// The patches of mud, which the spoon rubs away a little with every move.
class ElephantDirtyController : public Component {
 public:
  using actionElephantDirty = Callback<>;

  actionElephantDirty OnElephantDirtyClean;
  std::vector<Ref<Sprite>> list_DirtySprites;  // a patch is mud while its alpha is above 0

  // Rubs at the object's position, and returns the alpha that came off.
  float CheckDirty(const SceneObject& obj);

 private:
  bool isClean = false;
};

}  // namespace pip
