#include "journey/medical/wolf_item.h"

#include <string>

#include "framework/textures/sprite_textures_controller.h"
#include "journey/animals/fall_off.h"

namespace pip {

void WolfItem::SetSelfType(int type) {
  selfType = type;
  selfSprite->SetImage("item_" + std::to_string(type));
}

void WolfItem::FallDown() {
  FallOffScreen(*selfSprite, Object().Position().y, Call(&WolfItem::OnFallDownComplete));
}

void WolfItem::OnStart() { SpriteTexturesController::ChangeTextures(Object()); }

}  // namespace pip
