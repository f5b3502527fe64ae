#pragma once

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace pip {

class MedicalDrops;

// One drop from the eye-drop bottle. It falls to the height that it is given and goes back to its bottle's
// pool, keeping its eye and its listener for the next use.
class FishDrop : public Component {
 public:
  enum class DROP_EYES_TYPE { left, right };
  using actionFishDrop = Callback<FishDrop&>;

  actionFishDrop OnDropDownComplete;

  MedicalDrops* Script_Parent() const { return script_Parent.Get(); }
  void SetScript_Parent(MedicalDrops& bottle);
  DROP_EYES_TYPE EyesType() const { return eyesType; }
  void SetEyesType(DROP_EYES_TYPE type) { eyesType = type; }

  // Straight down to the height of `fallPos`, growing from nothing on the way.
  void Fall(Vec3 fallPos);

 private:
  void OnComplete();

  Ref<MedicalDrops> script_Parent;
  DROP_EYES_TYPE eyesType = DROP_EYES_TYPE::left;
};

}  // namespace pip
