#pragma once

#include "engine/sprite.h"
#include "worlds/autumn/hedgehog/hedgehog_microbe.h"

namespace pip {

// A glass jar whose open lid has the colour of the one microbe that it takes.
class HedgehogPot : public Component {
 public:
  Ref<Sprite> selfSprite;
  Ref<Sprite> coverSprite;
  Ref<HedgehogMicrobe> microbeScript;
  bool isShowing = false;  // it has landed

  int SelfPotType() const { return selfPotType; }
  // Shows the lid of that type.
  void SetSelfPotType(int type);

  // Drops in from above the view to where it stands.
  void Show(float delay);
  // Rises out of the view, and is gone.
  void Hide(float delay);
  // Whether it has landed and the object lies over its glass.
  bool CheckContains(const SceneObject& object) const;
  // Takes a microbe of its own type while it is empty.
  bool AddMicrobe(HedgehogMicrobe& script);

 private:
  void OnStart() override;
  void OnShowComplete() { isShowing = true; }
  void OnHideComplete() { Object().Destroy(); }
  float AboveView() const;

  int selfPotType = 1;
};

}  // namespace pip
