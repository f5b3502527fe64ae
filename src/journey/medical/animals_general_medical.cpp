/*
 * Runs the doctor's kit for an animal: the pieces start switched off, come out of the bag one by
 * one, and are dragged or tapped. ShowMedicalItem brings a piece out, and WelcomeArrival then
 * decides how the child may take it. When Release finds no rule that finishes with a dropped
 * piece, LeaveUnfinished lays it down within reach. ReturnToBag and DestroyKit clear away what is
 * done with.
 */
#include "journey/medical/animals_general_medical.h"

#include <algorithm>

#include "framework/audio/play.h"
#include "framework/stage/depth.h"
#include "journey/medical/kit_place.h"

namespace pip {

// The entries are used without a test, so each must be set by now; later code allows for pieces
// that have been destroyed.
void AnimalsGeneralMedical::OnStart() {
  AnimalsGeneral::OnStart();
  for (const auto& item : list_MedicalItem) {
    item->OnMedicalHideComplete = Call(&AnimalsGeneralMedical::OnMedicalHideComplete);
    item->OnMedicalShowComplete = Call(&AnimalsGeneralMedical::OnMedicalShowComplete);
    item->Object().SetActive(false);
  }
}

float AnimalsGeneralMedical::CalcufateSize(const MedicalMain& obj, const MedicalMain& bag) {
  return bag.selfSprite->Size().x / obj.selfSprite->Size().x;
}

void AnimalsGeneralMedical::ShowMedicalItem(MedicalMain& item) {
  SceneObject& object = item.Object();
  object.SetParent(nullptr);
  object.SetActive(true);
  // Must come before the move to the bag: until then the piece still lies at its target spot, and
  // afterwards that position would be lost.
  item.Script_ChildObject<MedicalItems>()->SetStartPos(object.Position());
  object.SetPosition(Bag().Object().Position() + Vec3{0, 0, depth::kSmallStep});
  // A wide piece is shrunk to the bag's width, but a narrow one is not enlarged: with a bag 300
  // wide, a piece of 600 starts at 0.5 and a piece of 200 at 1.
  const float scale = std::min(CalcufateSize(item, Bag()), 1.f);
  object.SetLocalScale({scale, scale, scale});
  item.Show();
}

void AnimalsGeneralMedical::SetBagTouchActive() {
  MedicalBag& bag = Bag();
  bag.Script_FlashController()->StartFlash();
  bag.StartShake();
  script_TouchableObjectController->AddWatchObject(bag.Object(), bag);
}

void AnimalsGeneralMedical::SetBagTouchUnActive() {
  MedicalBag& bag = Bag();
  bag.SetIsFirstShake(true);
  bag.Script_FlashController()->StopFlash();
  bag.StopShake();
  // Removes whatever the latest touch hit, not the bag by name, so this has to run while the tap
  // on the bag is being handled.
  script_TouchableObjectController->RemoveWatchObject(script_TouchableObjectController->FirstTouched());
  FadeOutSound(SOUND_TYPE::BOX_SHAKE, 0);
  PlaySound(SOUND_TYPE::BOX_OPEN);
}

MedicalMain* AnimalsGeneralMedical::HeldItem() const {
  const SceneObject* held = script_MovingObjectController->GetMoveObject();
  return held ? held->Get<MedicalMain>() : nullptr;
}

MedicalMain* AnimalsGeneralMedical::TappedItem() const {
  const auto& hits = script_TouchableObjectController->List_touched_objects();
  return hits.empty() ? nullptr : hits.front().SelfComponent<MedicalMain>();
}

void AnimalsGeneralMedical::ShowBagAndCap() {
  Bag().Show();
  Cap().Show();
}

void AnimalsGeneralMedical::HideBagAndCap() {
  Bag().Hide();
  Cap().Hide();
}

void AnimalsGeneralMedical::WelcomeArrival(MedicalMain& item, std::span<const Arrival> own, TakenBy others) {
  // The animal's own row replaces the kit's usual answer entirely: with a row for the bag,
  // SetBagTouchActive would not be called here. If a type has two rows, the first counts.
  const auto row = std::ranges::find(own, item.selfItemType, &Arrival::type);
  if (row != own.end()) {
    Offer(item, row->takenBy);
    if (row->sound != SOUND_TYPE::NONE) PlaySound(row->sound);
    if (row->hint != VOICE_TYPE::NONE) PlayVoice(row->hint);
    return;
  }
  switch (item.selfItemType) {
    case MEDICAL_ITEMS_TYPE::bag:
      SetBagTouchActive();
      break;
    case MEDICAL_ITEMS_TYPE::cap:
      break;
    case MEDICAL_ITEMS_TYPE::bucket:
      PlayVoice(VOICE_TYPE::BUCKET);
      break;
    default:
      Offer(item, others);
  }
}

void AnimalsGeneralMedical::Offer(MedicalMain& item, TakenBy takenBy) {
  switch (takenBy) {
    case TakenBy::nothing:
      break;
    case TakenBy::drag:
      script_MovingObjectController->AddObjectToList(item.Object());
      break;
    case TakenBy::tap:
      script_TouchableObjectController->AddWatchObject(item.Object(), item);
      break;
    case TakenBy::tapOnCollider:
      // This piece is tested by its collider, whatever test the controller uses for the others.
      script_TouchableObjectController->AddWatchObject(item.Object(), item, touchType::touchTestBy_collider);
      break;
  }
}

void AnimalsGeneralMedical::OpenBag() {
  ShowItemNext();
  SetBagTouchUnActive();
}

void AnimalsGeneralMedical::LeaveUnfinished(MedicalMain& item) {
  // Measuring the size is what brings the offset up to date.
  const Vec2 size = item.script_objectSizeGetter->Size();
  const Rect rest = SlideIntoReach(item.Object(), item.script_objectSizeGetter->Offset(), size);
  // The depth from before the drag is given back when the piece comes to rest clear of the bat and
  // the kit. If it overlaps them, it goes in front, where they cannot cover it.
  const float grabbedAt = script_MovingObjectController->GetMoveObjectStartPosition().z;
  item.Object().SetZ(rest.Overlaps(BatAndKitArea()) ? depth::kBeforeTheKit : grabbedAt);
}

void AnimalsGeneralMedical::ReturnToBag(MedicalItems& item, Vec3 offset) {
  // Taken off the drag list first, so that the child cannot catch the piece on its way to the bag.
  script_MovingObjectController->RemoveObjectFromList(item.Object());
  item.HideAtHalfSize(Bag().Object().Position() + offset);
}

void AnimalsGeneralMedical::DestroyKit() {
  for (const auto& item : list_MedicalItem) {
    // Pieces may already be gone. The list keeps its entries, which is why GetMedicalItem tests
    // each one as well.
    if (item) item->Object().Destroy();
  }
}

}  // namespace pip
