#include "journey/medical/medical_cap.h"

#include "framework/motion/view_edges.h"
#include "journey/hero/bat_controller.h"
#include "journey/medical/kit_place.h"

namespace pip {

namespace {

constexpr Vec3 kRestingPlace{152, 531, -0.01f};

}  // namespace

void MedicalCap::Show() {
  PutOnRestingPlace();
  FlyIn(*this, {.y = AboveView(*selfSprite)});
}

void MedicalCap::Hide(Vec3 /*endPos*/) {
  PutOnRestingPlace();
  FlyOut(*this, {.y = AboveView(*selfSprite)});
}

void MedicalCap::OnShowComplete() {
  const Skeleton& bat = *TheBat().selfAnim;
  Object().SetParent(bat.FindBone("head")->Object());
  Object().SetLocalPosition({bat.GetDrawing().Mark("cap_seat").Point(), kRestingPlace.z});
  Object().SetLocalRotation(0);
  Object().SetLocalScale({1, 1, 1});
  MedicalMain::OnShowComplete();
}

void MedicalCap::PutOnRestingPlace() {
  // It sheds whatever turn and squash the head has given it.
  Object().SetParent(nullptr);
  Object().SetLocalRotation(0);
  Object().SetLocalScale({1, 1, 1});
  AttachToBat(Object(), kRestingPlace);
}

}  // namespace pip
