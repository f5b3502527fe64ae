/*
 * Holds the picture name and the voice of each food in one table, and draws random foods for the
 * feeding games. FoodImage and FoodVoice look a food up through Describe, which also copes with
 * values outside the table. RandomFoodForRow draws again and again until a food suits the row.
 */
#include "journey/animals/food.h"

#include <algorithm>
#include <iterator>

#include "engine/random.h"

namespace pip {

namespace {

struct Food {
  std::string_view image;
  VOICE_TYPE voice = VOICE_TYPE::NONE;
};

// In the order of FOOD_TYPE.
constexpr Food kFoods[] = {
    {"apple", VOICE_TYPE::FOOD_APPLE},      {"banan", VOICE_TYPE::FOOD_BANAN},
    {"berry", VOICE_TYPE::FOOD_STRAWBERRY}, {"bread", VOICE_TYPE::FOOD_BREAD},
    {"chiken", VOICE_TYPE::FOOD_CHIKEN},    {"clower", VOICE_TYPE::FOOD_CLOWER},
    {"egg", VOICE_TYPE::FOOD_EGG},          {"fish", VOICE_TYPE::FOOD_FISH},
    {"flower", VOICE_TYPE::FOOD_FLOWERS},   {"grass", VOICE_TYPE::FOOD_GRASS},
    {"meat", VOICE_TYPE::FOOD_MEAT},        {"sausage", VOICE_TYPE::FOOD_SAUSAGE},
};
// Catches a food added without its row here. It cannot catch rows in the wrong order, which would
// give foods each other's pictures and voices.
static_assert(std::size(kFoods) == static_cast<std::size_t>(FOOD_TYPE::COUNT));

Food Describe(FOOD_TYPE food) {
  const auto index = static_cast<std::size_t>(food);
  // A negative value becomes a huge index, so this one comparison covers both ends; COUNT, which
  // is 12, falls outside as well.
  return index < std::size(kFoods) ? kFoods[index] : Food{};
}

}  // namespace

std::string_view FoodImage(FOOD_TYPE food) { return Describe(food).image; }

VOICE_TYPE FoodVoice(FOOD_TYPE food) { return Describe(food).voice; }

FOOD_TYPE RandomFood() { return static_cast<FOOD_TYPE>(RandomIndex(kFoods)); }

FOOD_TYPE RandomFoodForRow(bool eaten, bool (*eats)(FOOD_TYPE), const std::function<bool(FOOD_TYPE)>& inRow,
                           std::vector<FOOD_TYPE>& offered) {
  // Ends only when a fitting food turns up, so the caller must make sure that one is left: each
  // food to eat uses up one of those that the animal eats.
  for (;;) {
    const FOOD_TYPE type = RandomFood();
    if (eats(type) != eaten || inRow(type) || std::ranges::count(offered, type) > 0) continue;
    if (eaten) offered.push_back(type);
    return type;
  }
}

}  // namespace pip
