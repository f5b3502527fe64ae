#pragma once

#include "engine/scene_object.h"

namespace pip {

class BearDenController;

// A clod thrown up by the shovel as the den is dug. It flies off, shrinking, and goes back to its den's pool.
class BearDirt : public Component {
 public:
  Ref<BearDenController> Script_BearDenController() const { return script_BearDenController; }
  void SetScript_BearDenController(BearDenController& den) { script_BearDenController = den; }

  void Move(Vec3 by);

 private:
  void OnMoveComplete();

  Ref<BearDenController> script_BearDenController;
};

}  // namespace pip
