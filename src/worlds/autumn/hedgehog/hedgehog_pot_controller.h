#pragma once

#include <vector>

#include "engine/scene.h"
#include "worlds/autumn/hedgehog/hedgehog_pot.h"

namespace pip {

// The eight jars, one for each microbe type, in a grid that leaves the lower left to the plate.
class HedgehogPotController : public Component {
 public:
  Template prefab_Pot;

  // In the order made; the jars that have flown off stay listed, destroyed.
  const std::vector<Ref<HedgehogPot>>& List_Pots() const { return list_Pots; }

  // Makes the jars, with their lids in a random order, and drops them in.
  void GeneratePot();
  // Sends every jar away. Gives the seconds until the last has gone, and a little more.
  float HidePots();
  // The first jar that has landed under the microbe.
  HedgehogPot* CheckPotByPos(const HedgehogMicrobe& microbe) const;

 private:
  std::vector<Ref<HedgehogPot>> list_Pots;
};

}  // namespace pip
