#pragma once

#include "engine/sprite.h"

namespace pip {

class SquirrelWateringCanController;

// A drop from the watering can. It falls into the hole and goes back to the can.
class SquirrelDrop : public Component {
 public:
  Ref<Sprite> selfSprite;

  Ref<SquirrelWateringCanController> Script_ParentController() const { return script_ParentController; }
  void SetScript_ParentController(SquirrelWateringCanController& can) { script_ParentController = can; }

  void DropDown(Vec3 target);

 private:
  void OnDropDownComplete();

  Ref<SquirrelWateringCanController> script_ParentController;
};

}  // namespace pip
