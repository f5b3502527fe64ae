#pragma once

#include <string>

#include "framework/ui/gift_box_controller.h"

namespace pip {

// Gives a gift box its picture, its own drag controller and its gifts, whose images are parts of the drawing
// `gifts`. `picture` names both a drawing and its part.
void DressGiftBox(GiftBoxController& box, const std::string& picture, GiftBoxController::GIFT_TYPE type,
                  const std::string& gifts);

// Switches the box on and raises it from below to the middle of the view, that much nearer than the bat.
void RaiseGiftBox(GiftBoxController& box, float beforeTheBat);

// Lets go of the gift in hand. True when it is on the animal, and so given. Anywhere else it stays in front
// of the bat, clear of the home button, to be picked up again.
bool DropGift(GiftBoxController& box, SceneObject& gift);

}  // namespace pip
