/*
 * Builds the picture's name from the kind, so 3 shows item_3; a fallen item destroys itself at the
 * end.
 */
#include "journey/medical/wolf_item.h"

#include <string>

#include "journey/animals/fall_off.h"

namespace pip {

void WolfItem::SetSelfType(int type) {
  selfType = type;
  selfSprite->SetImage("item_" + std::to_string(type));
}

void WolfItem::FallDown() {
  FallOffScreen(*selfSprite, Object().Position().y, Call(&WolfItem::OnFallDownComplete));
}

}  // namespace pip
