#pragma once

#include "engine/scene_object.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/fox/fox_animation.h"
#include "worlds/winter/fox/fox_food_controller.h"

namespace pip {

// The food game beside the fox, on an object of its own that also carries the foods. Her box, switched off
// until the game starts, lies on a child of her skeleton's object whose tag only the foods answer to.
FoxFoodController& AddFoxFoodGame(SceneObject& parent, Winter_Animals_FoxAnimation& fox,
                                  MovingObjectController& drag);

}  // namespace pip
