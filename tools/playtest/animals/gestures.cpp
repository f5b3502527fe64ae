#include "playtest/animals/gestures.h"

#include "engine/tween.h"
#include "journey/animals/animals_animation_general.h"

namespace pip::playtest {

bool TapToBegin(Hand& hand, AnimalsGeneral& animal, const std::string& name) {
  if (!animal.selfAnim->Object().Get<AnimalsAnimationGeneral>()->OnAnimalTouchDown) return false;
  hand.Wait(1);
  hand.Shot(name + "-met");
  hand.Tap(Hand::Aim(animal.selfAnim->Bounds(), "the " + name));
  hand.Wait(0.2f);
  return true;
}

bool TapWaitingPiece(Hand& hand, AnimalsGeneral& animal, const std::string& name) {
  for (const WatchTouchableObjects& watched : animal.script_TouchableObjectController->list_objects) {
    const Ref<MedicalMain> piece = watched.SelfComponent<MedicalMain>();
    if (!piece) continue;
    hand.Wait(0.5f);
    if (!piece) return true;
    hand.Shot(name + "-" + piece->Object().name + "-waits");
    hand.Tap(Hand::Aim(piece->selfSprite->Bounds(), piece->Object().name));
    return true;
  }
  return false;
}

SceneObject* FirstDraggable(const MovingObjectController& drag) {
  if (drag.isWaitForMove) return nullptr;
  for (const auto& object : drag.GetListGO()) {
    if (object && object->IsActive()) return object.Get();
  }
  return nullptr;
}

bool PickUp(Hand& hand, const MovingObjectController& drag, SceneObject& object) {
  const Ref<SceneObject> wanted = object;
  hand.WaitUntil([&] { return !wanted || !tween::Has(*wanted, tween::Kind::Move); }, 2);
  if (!wanted) return false;
  hand.Press(Hand::Aim(object.Get<Sprite>()->Bounds(), object.name));
  if (wanted && drag.GetMoveObject() == wanted.Get()) return true;
  hand.Release();
  return false;
}

void DropIntoBucket(Hand& hand, AnimalsGeneralMedical& animal, SceneObject& held) {
  const SceneObject& bucket = animal.GetMedicalItem(MEDICAL_ITEMS_TYPE::bucket)->Object();
  hand.WaitUntil([&] { return !tween::Has(bucket); }, 2);
  hand.Carry([&] { return held.Position().xy(); }, bucket.Position().xy() + Vec2{0, 60});
  hand.Release();
}

}  // namespace pip::playtest
