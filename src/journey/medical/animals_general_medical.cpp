#include "journey/medical/animals_general_medical.h"

#include "framework/audio/play.h"
#include "journey/medical/kit_place.h"

namespace pip {

namespace {

constexpr Vec3 kJustBehind{0, 0, 0.01f};
// Nearer than the bat and all that it carries, but behind whatever is being dragged.
constexpr float kBeforeTheKitZ = -9;

}  // namespace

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
  item.Script_ChildObject<MedicalItems>()->SetStartPos(object.Position());
  object.SetPosition(Bag().Object().Position() + kJustBehind);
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

void AnimalsGeneralMedical::OfferToDrag(MedicalMain& item, VOICE_TYPE hint) {
  script_MovingObjectController->AddObjectToList(item.Object());
  PlayVoice(hint);
}

void AnimalsGeneralMedical::OfferToTap(MedicalMain& item, VOICE_TYPE hint) {
  script_TouchableObjectController->AddWatchObject(item.Object(), item);
  PlayVoice(hint);
}

void AnimalsGeneralMedical::OpenBag() {
  ShowItemNext();
  SetBagTouchUnActive();
}

void AnimalsGeneralMedical::LeaveUnfinished(MedicalMain& item) {
  const Vec2 size = item.script_objectSizeGetter->Size();
  const Rect rest = SlideIntoReach(item.Object(), item.script_objectSizeGetter->Offset(), size);
  const float grabbedAt = script_MovingObjectController->GetMoveObjectStartPosition().z;
  item.Object().SetZ(rest.Overlaps(BatAndKitArea()) ? kBeforeTheKitZ : grabbedAt);
}

void AnimalsGeneralMedical::ReturnToBag(MedicalItems& item, Vec3 offset) {
  script_MovingObjectController->RemoveObjectFromList(item.Object());
  item.HideAtHalfSize(Bag().Object().Position() + offset);
}

void AnimalsGeneralMedical::DestroyKit() {
  for (const auto& item : list_MedicalItem) {
    if (item) item->Object().Destroy();
  }
}

}  // namespace pip
