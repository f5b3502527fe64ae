#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "journey/animals/animals_general.h"
#include "journey/medical/medical_bag.h"
#include "journey/medical/medical_bucket.h"
#include "journey/medical/medical_items.h"

namespace pip {

// An animal that is treated with the doctor's kit.
class AnimalsGeneralMedical : public AnimalsGeneral {
 public:
  // How the child takes a piece that has come out of the bag.
  enum class TakenBy { nothing, drag, tap, tapOnCollider };
  // What an animal does when one of its own pieces has come out: how the child takes it, and what is said.
  struct Arrival {
    MEDICAL_ITEMS_TYPE type;
    TakenBy takenBy;
    VOICE_TYPE hint = VOICE_TYPE::NONE;
    SOUND_TYPE sound = SOUND_TYPE::NONE;  // just before the hint
  };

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
  // Answers the end of a piece's show by the animal's own row for it, or else as every kit does: the bag
  // waits for a tap, the bucket is announced, the cap stays, and anything else is taken as `others` says.
  void WelcomeArrival(MedicalMain& item, std::span<const Arrival> own, TakenBy others = TakenBy::drag);
  // The piece that a press has just picked up, stopped where it is; or none.
  template <std::derived_from<MedicalMain> Item = MedicalMain>
  Item* TakeHold() {
    SceneObject* held = script_MovingObjectController->GetMoveObject();
    Item* item = held ? held->Get<Item>() : nullptr;
    if (item) ItemMoveStartPosStop(*held);
    return item;
  }
  // Ends the drag of the piece that the finger lets go, and tries the rules on it in order until one has
  // finished with it. A piece that none finishes is left where the child can take it again.
  // The rules may take the piece as a MedicalMain or as a MedicalItems.
  template <class Self, std::derived_from<MedicalMain> Item>
  void Release(std::initializer_list<bool (Self::*)(Item*)> rules) {
    static_assert(std::derived_from<Self, AnimalsGeneralMedical>);
    const SceneObject* held = LetGo();
    Item* item = held ? held->Get<Item>() : nullptr;
    if (!item) return;
    for (const auto rule : rules) {
      if ((static_cast<Self*>(this)->*rule)(item)) return;
    }
    LeaveUnfinished(*item);
  }
  // Runs `rule` on the item when it is a T. False for none or another kind; else what the rule gives, or true
  // when it gives nothing.
  template <class T, class Rule>
  static bool IfTool(MedicalMain* item, Rule&& rule) {
    T* tool = dynamic_cast<T*>(item);
    if (!tool) return false;
    if constexpr (std::is_void_v<std::invoke_result_t<Rule, T&>>) {
      rule(*tool);
      return true;
    } else {
      return rule(*tool);
    }
  }

  // Answers a tap on the waiting bag with the next step of the treatment.
  void OpenBag();
  // Lays down a released instrument that is still needed, where the child can see it and pick it up again.
  void LeaveUnfinished(MedicalMain& item);
  // Takes a finished instrument from the child, and flies it at half size to that offset from the bag.
  void ReturnToBag(MedicalItems& item, Vec3 offset = {});
  void DestroyKit();

 private:
  // Lets the child take the piece in that way.
  void Offer(MedicalMain& item, TakenBy takenBy);
};

}  // namespace pip
