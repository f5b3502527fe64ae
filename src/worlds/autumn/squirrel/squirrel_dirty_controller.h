#pragma once

#include <vector>

#include "engine/scene.h"
#include "journey/animals/thrown_clods.h"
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
  ClodThrows throws{-1};  // the first clod flies at once
};

}  // namespace pip
