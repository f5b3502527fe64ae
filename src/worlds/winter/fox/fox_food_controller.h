#pragma once

#include <vector>

#include "engine/collider.h"
#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/fox/fox_food.h"

namespace pip {

// The fox's second task: for half a minute foods fall, and the child drags her left and right under them.
class FoxFoodController : public Component {
 public:
  using FOOD_TYPE = pip::FOOD_TYPE;
  using actionFoxFoodController = Callback<>;

  static constexpr float MAX_PLAY_TIME = 30;
  // At most this many foods are in the air when another is tried.
  static constexpr int MAX_FOOD_COUNT = 5;
  static constexpr float MIN_FOOD_DISTANCE = 200;

  // Raised once, when the game is over.
  actionFoxFoodController OnFoodComplete;
  Template prefab_Food;
  Ref<Winter_Animals_FoxAnimation> script_Winter_Animals_FoxAnimation;
  Ref<MovingObjectController> script_MovingObjectController;
  // On the fox; only food meets it.
  Ref<BoxCollider> foxColider;

  void StartFoxFoodPlay();
  void GenerationFood();
  const std::vector<Ref<FoxFood>>& List_Food() const { return list_Food; }
  bool IsTimeUp() const;

 private:
  Vec3 OnMovePosition(Vec3 position);
  void OnMouseUp();
  void OnFoxFoodFallComplete(FoxFood& food);
  void EndGame();
  // The least and the greatest x at which the fox is wholly in view.
  Vec2 FoxRange() const;

  void OnDestroy() override;

  std::vector<Ref<FoxFood>> list_Food;
  // What the foods fly under: an object of their own, away from the animal's listener.
  Ref<SceneObject> foods;
  float startGenerationTime = 0;
};

}  // namespace pip
