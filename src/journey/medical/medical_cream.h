#pragma once

#include "engine/scene.h"
#include "journey/medical/medical_items.h"

namespace pip {

// A tube of cream, whose cap must be tapped off before it can be used.
class MedicalCream : public MedicalItems {
 public:
  Template prefab_CreamDrop;
  Ref<Sprite> creamCapSprite;
  Ref<SceneObject> workObjectGO;  // the nozzle

  void Show() override;
  void OnHideComplete() override;

  // The caller places it.
  SceneObject& CreateDrop() const { return Instantiate(prefab_CreamDrop); }
  // Tilted while held, upright when let go.
  void Get();
  void Put() { TurnTo(0); }
  // The cap falls out of the view. Call it once.
  void HideCup();

 private:
  void OnHideCupComplete() { creamCapSprite->Object().Destroy(); }
};

}  // namespace pip
