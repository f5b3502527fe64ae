#pragma once

#include <vector>

#include "engine/scene.h"
#include "journey/medical/medical_items.h"
#include "worlds/autumn/squirrel/squirrel_drop.h"
#include "worlds/autumn/squirrel/squirrel_grain.h"

namespace pip {

// The watering can. Held above the hole it tips and pours, a drop each quarter second, and each drop counts
// towards the flower.
class SquirrelWateringCanController : public MedicalItems {
 public:
  Template prefab_Drop;
  Ref<SquirrelGrain> script_SquirrelGrain;
  std::vector<Ref<SceneObject>> list_WorkPoints;  // at the spout; the first tells whether it is over the hole
  Ref<Sprite> spriteGround;
  float showerInterval = 0.25f;

  bool IsShower() const { return isShower; }

  void CheckShower(Sprite& ground);
  void StopShower();
  SquirrelDrop& getObject();
  void addObject(SquirrelDrop& drop);

 private:
  void StartShower();
  void GenerateDrop();

  std::vector<Ref<SquirrelDrop>> list_Drops;
  bool isShower = false;
};

}  // namespace pip
