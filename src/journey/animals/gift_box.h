#pragma once

#include "framework/ui/gift_box_controller.h"

namespace pip {

// Switches the box on and raises it from below to the middle of the view, that much nearer than the bat.
void RaiseGiftBox(GiftBoxController& box, float beforeTheBat);

// Lets go of the gift in hand. True when it is on the animal, and so given. Anywhere else it stays in front
// of the bat, clear of the home button, to be picked up again.
bool DropGift(GiftBoxController& box, SceneObject& gift);

}  // namespace pip
