#include "journey/animals/gift_box.h"

#include "engine/assembly.h"
#include "framework/motion/view_edges.h"
#include "journey/hero/bat_controller.h"

namespace pip {

void DressGiftBox(GiftBoxController& box, const std::string& picture, GiftBoxController::GIFT_TYPE type,
                  const std::string& gifts) {
  box.selfGiftType = type;
  box.selfSprite = AddSprite(box.Object(), Drawing::Get(picture), picture);
  box.script_MovingObjectController = box.Object().Add<MovingObjectController>();
  box.script_MovingObjectController->touchType = touchType::touchTestBy_mesh;
  box.prefab_GiftItemGO = [type, gifts](SceneObject& gift) {
    gift.name = "gift";
    AddSprite(gift, Drawing::Get(gifts), type == GiftBoxController::GIFT_TYPE::bow ? "bow1" : "candy1");
  };
}

void RaiseGiftBox(GiftBoxController& box, float beforeTheBat) {
  const Vec3 middle{Camera::Main().Position().xy(), TheBat().Object().Position().z - beforeTheBat};
  box.Object().SetActive(true);
  box.Show({middle.x, BelowView(*box.selfSprite), middle.z}, middle);
}

}  // namespace pip
