#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "support/engine_test.h"
#include "worlds/winter/winter_foods.h"
#include "worlds/winter/yak/yak_food_controller.h"
#include "yak_parts.h"

namespace pip {
namespace {

using FOOD_TYPE = YakFoodController::FOOD_TYPE;

// Where the yak stands when he has come down his stairs; a point on his coat.
constexpr Vec3 kYak{380, -375, -5};
constexpr Vec2 kOnHisCoat{380, -270};

class YakFoodTest : public EngineTest {
 protected:
  YakFoodTest() {
    auto& yak = NewYak(kYak);
    SceneObject& root = NewObject("food");
    mover = NewMover(root);
    meal = root.Add<YakFoodController>();
    meal->script_MovingObjectController = mover;
    meal->script_Winter_Animals_YakAnimation = yak;
    meal->prefab_Food = [](SceneObject& food) {
      auto& piece = food.Add<YakFood>();
      piece.selfSprite = AddWinterFood(food, FOOD_TYPE::apple);
    };
    meal->OnFoodComplete = [this] { ++completions; };
    Step();
  }

  Ref<YakFood> ToEat() const {
    for (const auto& food : meal->List_Food()) {
      if (YakFoodController::IsEating(food->SelfType())) return food;
    }
    return {};
  }
  Ref<YakFood> NotToEat() const {
    for (const auto& food : meal->List_Food()) {
      if (!YakFoodController::IsEating(food->SelfType())) return food;
    }
    return {};
  }
  void Drag(const YakFood& food, Vec2 to) {
    Press(food.Object().Position().xy());
    MoveTo(to);
    Release(to);
  }
  bool AllListed() const { return mover->GetObjectGOCount() == 4; }

  Ref<MovingObjectController> mover;
  Ref<YakFoodController> meal;
  int completions = 0;
};

// Each course holds four different foods with one to eat that was not offered before; a wrong food on him, or
// the right one beside him, goes back; the right one on him is eaten, and after the third the meal ends once.
TEST_F(YakFoodTest, ThreeCoursesOfFourWithOneNewFoodToEatEachAndOneEnd) {
  std::set<FOOD_TYPE> eaten;
  meal->GenerateFood();
  for (int course = 1; course <= YakFoodController::MAX_GENERATION_COUNT; ++course) {
    ASSERT_TRUE(RunUntil([&] { return AllListed(); })) << course;
    std::set<FOOD_TYPE> kinds;
    for (const auto& food : meal->List_Food()) {
      kinds.insert(food->SelfType());
      EXPECT_LT(food->Object().Position().x, kYak.x - 190) << "a food waits under the yak";
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(kinds, YakFoodController::IsEating), 1);

    const Ref<YakFood> wrong = NotToEat();
    const Vec3 wrongPlace = wrong->Object().Position();
    Drag(*wrong, kOnHisCoat);
    EXPECT_EQ(wrong->Object().Position(), wrongPlace);
    const Ref<YakFood> right = ToEat();
    const Vec3 rightPlace = right->Object().Position();
    Drag(*right, {0, 200});
    EXPECT_EQ(right->Object().Position(), rightPlace);
    EXPECT_TRUE(eaten.insert(right->SelfType()).second) << "offered to eat twice";

    Drag(*right, kOnHisCoat);
    EXPECT_FALSE(right);
    EXPECT_EQ(mover->GetObjectGOCount(), 0);
    if (course < YakFoodController::MAX_GENERATION_COUNT) {
      ASSERT_TRUE(RunUntil([&] { return meal->GenerationCount() == course + 1; }));
    }
  }
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
  Run(5);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(meal->List_Food().empty());
}

// Eaten before the others have finished rising: those still rising never become draggable, and a sinking
// food cannot be taken.
TEST_F(YakFoodTest, AFoodStillRisingWhenTheMealBeginsIsNeverDraggable) {
  meal->GenerateFood();
  ASSERT_TRUE(RunUntil([&] { return mover->GetObjectGOCount() > 0; }));
  const Ref<YakFood> right = ToEat();
  ASSERT_TRUE(right);
  Press(right->Object().Position().xy());
  MoveTo(kOnHisCoat);
  Run(0.13f);  // the third food's rise ends during its sink's delay
  Release(kOnHisCoat);
  ASSERT_FALSE(right);
  for (int i = 0; i < 30; ++i) {
    Run(0.05f);
    ASSERT_EQ(mover->GetObjectGOCount(), 0) << "at step " << i;
  }
}

}  // namespace
}  // namespace pip
