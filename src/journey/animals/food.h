#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/audio/audio_types.h"

namespace pip {

// The foods of every feeding game. Each game draws them in its own animal's atlas, under the same names.
enum class FOOD_TYPE {
  apple,
  banan,
  berry,
  bread,
  chiken,
  clower,
  egg,
  fish,
  flower,
  grass,
  meat,
  sausage,
  COUNT
};

// Empty for a value that is no food.
std::string_view FoodImage(FOOD_TYPE food);
// The voice that names it; NONE for a value that is no food.
VOICE_TYPE FoodVoice(FOOD_TYPE food);

// Any of them, each as likely as the next.
FOOD_TYPE RandomFood();

// A food for a row: one that the animal eats exactly when `eaten` asks for it, that is not `inRow` yet and,
// when it is to be eaten, that was not `offered` before. A food to eat joins `offered`.
FOOD_TYPE RandomFoodForRow(bool eaten, bool (*eats)(FOOD_TYPE), const std::function<bool(FOOD_TYPE)>& inRow,
                           std::vector<FOOD_TYPE>& offered);

}  // namespace pip
