/*
 * Puts a food's picture on an object from the winter atlas, choosing the part by the name that
 * FoodImage gives.
 */
#include "worlds/winter/winter_foods.h"

#include "engine/assembly.h"
#include "engine/drawing.h"

namespace pip {

Sprite& AddWinterFood(SceneObject& object, FOOD_TYPE food) {
  return AddSprite(object, Drawing::Get("winter_foods"), FoodImage(food));
}

}  // namespace pip
