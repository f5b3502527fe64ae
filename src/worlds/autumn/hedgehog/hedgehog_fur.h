#pragma once

#include "engine/skeleton.h"
#include "worlds/autumn/hedgehog/hedgehog_microbe.h"

namespace pip {

// A scruffy tuft of the hedgehog's fur, where one microbe hides. It wiggles before the microbe comes out.
class HedgehogFur : public Component {
 public:
  enum class FUR_TYPE { dark = 0, light = 1 };

  Ref<Sprite> selfSprite;
  Ref<HedgehogMicrobe> script_HedgehogMicrobe;  // switched off from the start until it first comes out
  Ref<Skeleton> furBungAnim;                    // the burst, switched off until the tuft goes

  // Takes a random image of its kind, and the place.
  void SetStartPos(Vec3 position, FUR_TYPE furType);
  // Wiggles after the delay, and then lets the microbe grow in.
  void ShowMicrobe(float delay);

 private:
  void OnStart() override;
  void StartShake();
  void OnShakeComplete() { script_HedgehogMicrobe->Show(); }
};

// The puff of a tuft that bursts. It goes when its clip says it is over.
class HedgehogFurBung : public Component {
 public:
  Ref<Skeleton> selfAnim;

 private:
  void OnStart() override;
  void OnTrigger(const std::string& tag);
};

}  // namespace pip
