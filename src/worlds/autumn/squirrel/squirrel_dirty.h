#pragma once

#include "engine/scene_object.h"

namespace pip {

class SquirrelDirtyController;

// A clod of earth thrown up by the shovel. It flies off, shrinking, and goes back to its pool.
class SquirrelDirty : public Component {
 public:
  Ref<SquirrelDirtyController> Script_Parent() const { return script_Parent; }
  void SetScript_Parent(SquirrelDirtyController& pool) { script_Parent = pool; }

  void Move(Vec3 by);

 private:
  void OnMoveComplete();

  Ref<SquirrelDirtyController> script_Parent;
};

}  // namespace pip
