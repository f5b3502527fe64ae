/*
 * A gripped item becomes a child of the tweezers and so moves with them until it is let go.
 */
#include "journey/medical/medical_tweezers.h"

#include "framework/audio/play.h"

namespace pip {

void MedicalTweezers::AddItemObject(WolfItem& objScript) {
  tweezersObjScript = objScript;
  SceneObject& item = objScript.Object();
  item.SetParent(Object());
  item.SetLocalPosition(kHeldAt);
  item.SetLocalRotation(0);
  SetJaws(kClosedAngle);
}

void MedicalTweezers::RemoveItemObject() {
  SetJaws(0);
  WolfItem& item = *tweezersObjScript;
  // Detached before it falls, or it would still follow the tweezers.
  item.Object().SetParent(nullptr);
  item.FallDown();
  tweezersObjScript = {};
  PlaySound(SOUND_TYPE::ITEM_BUCKET);
}

void MedicalTweezers::SetJaws(float angle) {
  // Equal and opposite turns: closed puts the jaws at -10 and 10.
  selfSprite->Object().SetLocalRotation(-angle);
  downTweezerSprite->Object().SetLocalRotation(angle);
}

}  // namespace pip
