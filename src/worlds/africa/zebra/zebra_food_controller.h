#pragma once

#include <vector>

#include "engine/scene.h"
#include "worlds/africa/zebra/zebra_food.h"

namespace pip {

// The rounds of the zebra's meal. Each is a row of four foods, of which she eats one that is new.
class ZebraFoodController : public Component {
 public:
  using FOOD_TYPE = pip::FOOD_TYPE;
  using actionZebraFoodController = Callback<>;

  static constexpr int MAX_GENERATION_COUNT = 3;

  actionZebraFoodController OnFoodShow;      // the row has risen
  actionZebraFoodController OnFoodHide;      // it has sunk, and another round follows
  actionZebraFoodController OnFoodComplete;  // the last one has sunk
  Template prefab_Food;

  static bool IsZebraEat(FOOD_TYPE type);
  const std::vector<Ref<ZebraFood>>& List_Food() const { return list_Food; }

  // Makes the next round and raises it.
  void GenerateFood();
  void RemoveFood(SceneObject& food);
  // Sinks what is left of the round.
  void Hide();

 private:
  FOOD_TYPE GetRndFood(bool eaten);
  bool IsFoodExist(FOOD_TYPE type) const;
  void SetFoodStartPos();
  void Show();
  void RemoveFood();
  void OnShowComplete() { OnFoodShow(); }
  void OnHideComplete();

  // A food's turn in a rise or a sink. Only the last food reports the end.
  struct RowMove {
    float hiddenY;
    float delay;
    Callback<> onComplete;
  };
  RowMove GetArgs(std::size_t index, const Callback<>& onLast) const;

  std::vector<Ref<ZebraFood>> list_Food;
  std::vector<FOOD_TYPE> list_EatFoodShow;  // what she has been offered to eat so far
  int iGenerationCount = 0;
};

}  // namespace pip
