#pragma once

#include <vector>

#include "journey/animals/animals_general.h"
#include "journey/medical/medical_bag.h"
#include "journey/medical/medical_bucket.h"
#include "journey/medical/medical_items.h"

namespace pip {

// An animal that is treated with the doctor's kit.
class AnimalsGeneralMedical : public AnimalsGeneral {
 public:
  // One bag, and whatever else it uses. Each instrument is built lying at its target spot.
  std::vector<Ref<MedicalMain>> list_MedicalItem;

  // The first piece of that type that still exists, or none.
  template <class T = MedicalMain>
  T* GetMedicalItem(MEDICAL_ITEMS_TYPE type) const {
    for (const auto& item : list_MedicalItem) {
      if (item && item->selfItemType == type) return dynamic_cast<T*>(item.Get());
    }
    return nullptr;
  }
  // The scale at which `obj` is as wide as the bag.
  static float CalcufateSize(const MedicalMain& obj, const MedicalMain& bag);
  // Records an instrument's target spot, and brings it out of the bag.
  void ShowMedicalItem(MedicalMain& item);

  // The bag flashes, shakes and waits for a tap; and, from the handler of that tap, stops again.
  void SetBagTouchActive();
  void SetBagTouchUnActive();

 protected:
  // Binds the kit's events and switches it off.
  void OnStart() override;

  // The animal must have the piece that it asks for.
  MedicalBag& Bag() const { return *GetMedicalItem<MedicalBag>(MEDICAL_ITEMS_TYPE::bag); }
  MedicalMain& Cap() const { return *GetMedicalItem(MEDICAL_ITEMS_TYPE::cap); }
  MedicalBucket& Bucket() const { return *GetMedicalItem<MedicalBucket>(MEDICAL_ITEMS_TYPE::bucket); }

  // The piece that the drag controller holds, and the one that the latest tap hit; or none.
  MedicalMain* HeldItem() const;
  MedicalMain* TappedItem() const;

  void ShowBagAndCap();
  void HideBagAndCap();
  // Lets the child drag or tap an instrument that has come out, and says what to do with it.
  void OfferToDrag(MedicalMain& item, VOICE_TYPE hint);
  void OfferToTap(MedicalMain& item, VOICE_TYPE hint);
  // Answers a tap on the waiting bag with the next step of the treatment.
  void OpenBag();
  // Lays down a released instrument that is still needed, where the child can see it and pick it up again.
  void LeaveUnfinished(MedicalMain& item);
  // Takes a finished instrument from the child, and flies it at half size to that offset from the bag.
  void ReturnToBag(MedicalItems& item, Vec3 offset = {});
  void DestroyKit();
};

}  // namespace pip
