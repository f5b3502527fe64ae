/*
 * Runs the meal in rounds: GenerateFood draws four foods and raises them into a row, and Hide
 * sinks what is left of them. Both moves are staggered, and the last food in the row reports the
 * end. A sunk round is destroyed, and the round count then decides which callback fires. A further
 * round needs a new call of GenerateFood.
 */
#include "worlds/africa/zebra/zebra_food_controller.h"

#include <algorithm>

#include "framework/motion/view_edges.h"
#include "journey/animals/random_row.h"

namespace pip {

namespace {

constexpr FOOD_TYPE kEaten[] = {FOOD_TYPE::apple,  FOOD_TYPE::banan,  FOOD_TYPE::berry,
                                FOOD_TYPE::clower, FOOD_TYPE::flower, FOOD_TYPE::grass};
constexpr int kFoodsInARound = 4;
constexpr float kRowBelowCamera = 285;
constexpr float kStagger = 0.1f;

}  // namespace

bool ZebraFoodController::IsZebraEat(FOOD_TYPE type) { return std::ranges::count(kEaten, type) > 0; }

void ZebraFoodController::GenerateFood() {
  ++iGenerationCount;
  for (int i = 0; i < kFoodsInARound; ++i) {
    auto& food = Instantiate<ZebraFood>(prefab_Food);
    // The first food is asked to be one that she eats. Each food joins the list before the next is
    // drawn, so IsFoodExist knows the earlier ones.
    food.SetSelfType(GetRndFood(i == 0));
    list_Food.push_back(food);
  }
  SetFoodStartPos();
  Show();
}

FOOD_TYPE ZebraFoodController::GetRndFood(bool eaten) {
  return RandomFoodForRow(
      eaten, IsZebraEat, [this](FOOD_TYPE type) { return IsFoodExist(type); }, list_EatFoodShow);
}

bool ZebraFoodController::IsFoodExist(FOOD_TYPE type) const {
  return std::ranges::any_of(list_Food, [type](const auto& food) { return food->SelfType() == type; });
}

void ZebraFoodController::SetFoodStartPos() {
  std::vector<Sprite*> sprites;
  for (const auto& food : list_Food) sprites.push_back(food->selfSprite.Get());
  LayOutRandomRow(std::move(sprites), kRowBelowCamera);
}

// In a full row the delays are 0, 0.1, 0.2 and 0.3 seconds. The end is judged by the list's
// present size, so a row of three still reports once.
ZebraFoodController::RowMove ZebraFoodController::GetArgs(std::size_t index, const Callback<>& onLast) const {
  return {.hiddenY = BelowView(*list_Food[index]->selfSprite),
          .delay = kStagger * static_cast<float>(index),
          .onComplete = index + 1 == list_Food.size() ? onLast : nullptr};
}

void ZebraFoodController::Show() {
  for (std::size_t i = 0; i < list_Food.size(); ++i) {
    const RowMove move = GetArgs(i, Call(&ZebraFoodController::OnShowComplete));
    RiseIntoRow(list_Food[i]->selfSprite->Object(), move.hiddenY, move.delay, move.onComplete);
  }
}

void ZebraFoodController::Hide() {
  for (std::size_t i = 0; i < list_Food.size(); ++i) {
    const RowMove move = GetArgs(i, Call(&ZebraFoodController::OnHideComplete));
    SinkOutOfRow(list_Food[i]->Object(), move.hiddenY, move.delay, move.onComplete);
  }
}

void ZebraFoodController::OnHideComplete() {
  // The old row must go first, as a listener that calls GenerateFood appends to this same list.
  RemoveFood();
  (iGenerationCount < MAX_GENERATION_COUNT ? OnFoodHide : OnFoodComplete)();
}

void ZebraFoodController::RemoveFood(SceneObject& food) {
  food.Destroy();
  // Relies on a Ref to a destroyed food comparing equal to null.
  std::erase(list_Food, nullptr);
}

void ZebraFoodController::RemoveFood() {
  for (const auto& food : list_Food) food->Object().Destroy();
  list_Food.clear();
}

}  // namespace pip
