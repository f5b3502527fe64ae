#pragma once

#include "journey/medical/medical_items.h"
#include "journey/medical/wolf_item.h"

namespace pip {

// Tweezers that pull stuck things out of a mouth. Each jaw turns about the hinge on an object of its own:
// `selfSprite` is the upper jaw, and never on the tweezers' own object.
class MedicalTweezers : public MedicalItems {
 public:
  // Where a gripped thing sits, in the tweezers' own space.
  static constexpr Vec3 kHeldAt{100, 100, 0.05f};
  static constexpr float kClosedAngle = 10;

  Ref<Sprite> downTweezerSprite;  // the lower jaw
  Ref<SceneObject> workPointGO;   // the tips of the jaws

  WolfItem* TweezersObjScript() const { return tweezersObjScript.Get(); }
  // Closes on a thing. Only while they hold nothing.
  void AddItemObject(WolfItem& objScript);
  // Opens, and lets the held thing fall. Only while they hold one.
  void RemoveItemObject();

 private:
  void SetJaws(float angle);

  Ref<WolfItem> tweezersObjScript;
};

}  // namespace pip
