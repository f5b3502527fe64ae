#pragma once

#include "journey/animals/food_piece.h"

namespace pip {

// One of the foods that the zebra is offered.
class ZebraFood : public FoodPiece {};

}  // namespace pip
