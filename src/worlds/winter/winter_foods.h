#pragma once

#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "journey/animals/food.h"

namespace pip {

// Winter's twelve foods are drawn once, in an atlas of their own, for the fox's catch and the yak's meal.
Sprite& AddWinterFood(SceneObject& object, FOOD_TYPE food);

}  // namespace pip
