#pragma once

#include "journey/animals/food_piece.h"

namespace pip {

// One of the foods that the yak is offered, from the Winter atlas of foods.
class YakFood : public FoodPiece {};

}  // namespace pip
