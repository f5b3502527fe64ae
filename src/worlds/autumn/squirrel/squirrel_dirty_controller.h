#pragma once

#include <vector>

#include "engine/scene.h"
#include "worlds/autumn/squirrel/squirrel_dirty.h"

namespace pip {

// The clods that fly off while the squirrel's hole is dug: at most one each quarter second, to either side in
// turn, reused once they have landed.
class SquirrelDirtyController : public Component {
 public:
  Template prefab_DirtyScript;

  void GenerateDirty(Vec3 from);
  SquirrelDirty& getDirty();
  void addDirty(SquirrelDirty& dirty);

 private:
  std::vector<Ref<SquirrelDirty>> list_Dirtys;
  Vec2 dirtyPosMove{-100, 200};
  float timeDirtyGen = -1;
};

}  // namespace pip
