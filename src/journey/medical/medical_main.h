#pragma once

#include "engine/sprite.h"
#include "framework/motion/object_size_getter.h"

namespace pip {

enum class MEDICAL_STATUS { show, hide };

// Any piece of the doctor's kit. Its animal tells it to come and go, and hears when it has done so.
class MedicalMain : public Component {
 public:
  enum class MEDICAL_ITEMS_TYPE {
    none,
    cap,
    bag,
    bucket,
    temp,
    ice,
    wipes_box,
    wipes,
    tablet_bottle,
    tablet,
    scraft,
    spoon,
    cream,
    swab,
    tweezers,
    odontolith,
    toothbrush,
    toothpaste,
    drilling_machine,
    phonendoscope,
    syringe,
    rake,
    shovel,
    watering_can,
    grain,
    glue,
    mixture,
    mixture_spoon,
    spray,
    drops,
    hammer,
  };
  using actionShowComplete = Callback<MedicalMain&>;

  actionShowComplete OnMedicalShowComplete;
  actionShowComplete OnMedicalHideComplete;
  MEDICAL_ITEMS_TYPE selfItemType = MEDICAL_ITEMS_TYPE::none;
  Ref<objectSizeGetter> script_objectSizeGetter;
  Ref<Sprite> selfSprite;
  // Only the bag and the bucket keep it up.
  MEDICAL_STATUS SelfItemStatus() const { return selfItemStatus; }
  void SetSelfItemStatus(MEDICAL_STATUS status) { selfItemStatus = status; }

  // The piece as its concrete class; none when it is of another, or has not been created yet.
  template <class T>
  T* Script_ChildObject() const {
    return dynamic_cast<T*>(script_ChildObject.Get());
  }

  virtual void OnShowComplete() { OnMedicalShowComplete(*this); }
  virtual void OnHideComplete() { OnMedicalHideComplete(*this); }
  virtual void Show() {}
  // Pieces that leave the view by a way of their own ignore `endPos`.
  virtual void Hide(Vec3 /*endPos*/ = {}) {}

 protected:
  Ref<Component> script_ChildObject;  // the concrete class sets it to itself at creation
  MEDICAL_STATUS selfItemStatus = MEDICAL_STATUS::hide;
};

using MEDICAL_ITEMS_TYPE = MedicalMain::MEDICAL_ITEMS_TYPE;

}  // namespace pip
