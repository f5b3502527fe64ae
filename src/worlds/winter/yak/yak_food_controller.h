#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/yak/yak_animation.h"
#include "worlds/winter/yak/yak_food.h"

namespace pip {

// The yak's three courses. Each is a row of four foods, of which he eats the one that is new; the child drags
// it onto him. The controller judges each drop itself, by the bounds of his skeleton.
class YakFoodController : public Component {
 public:
  using FOOD_TYPE = pip::FOOD_TYPE;
  using actionYakFoodController = Callback<>;

  static constexpr int MAX_GENERATION_COUNT = 3;

  actionYakFoodController OnFoodComplete;  // the last course has been eaten, and the rest has gone
  Template prefab_Food;
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Winter_Animals_YakAnimation> script_Winter_Animals_YakAnimation;

  static bool IsEating(FOOD_TYPE type);
  const std::vector<Ref<YakFood>>& List_Food() const { return list_Food; }
  int GenerationCount() const { return iGenerationCount; }

  // Brings the next course up into its row.
  void GenerateFood();

 protected:
  void OnStart() override;

 private:
  FOOD_TYPE GetRndFood(bool eaten);
  bool IsFoodExist(FOOD_TYPE type) const;
  void SetFoodStartPos();
  void Show();
  void Hide();
  // Moves each food of the course in its turn, and calls `done` with it when it gets there.
  void InTurn(void (*move)(SceneObject&, float, float, Callback<>),
              void (YakFoodController::*done)(Ref<YakFood>));
  void OnShowComplete(Ref<YakFood> food);
  void OnHideComplete(Ref<YakFood> food);
  void OnMouseUp();
  bool IsOverYak(Vec3 point) const;
  void Eaten(YakFood& food);
  void Refused(SceneObject& food);
  void OnEatComplete();
  void Generation();

  std::vector<Ref<YakFood>> list_Food;
  std::vector<FOOD_TYPE> list_EatFoodShow;  // what he has been offered to eat so far
  int iGenerationCount = 0;
  bool isEatComplete = false;
  bool isCourseEaten = false;  // a food that finishes its rise after this is never listed for a drag
};

}  // namespace pip
