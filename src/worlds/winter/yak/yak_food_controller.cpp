/*
 * Runs the meal as a cycle: a row is made and rises, foods become draggable as they arrive, and a
 * drop is either refused or eaten. A refused food goes back to its place and the course continues.
 * An eaten one starts two things at once, the yak's eating and the sinking of the other foods.
 * `Generation` is called at the end of both and moves on when the later one is done, to a new row
 * or to the completion callback.
 */
#include "worlds/winter/yak/yak_food_controller.h"

#include <algorithm>

#include "framework/audio/play.h"
#include "framework/motion/view_edges.h"
#include "journey/animals/random_row.h"

namespace pip {

namespace {

constexpr FOOD_TYPE kEaten[] = {FOOD_TYPE::apple, FOOD_TYPE::berry, FOOD_TYPE::clower, FOOD_TYPE::flower,
                                FOOD_TYPE::grass};
constexpr int kFoodsInACourse = 4;
constexpr float kRowBelowCamera = 285;
constexpr float kRowRightOfCamera = -175;  // clear of the yak, who stands at the right
constexpr float kStagger = 0.1f;
constexpr float kNextCourseDelay = 0.5f;

}  // namespace

bool YakFoodController::IsEating(FOOD_TYPE type) { return std::ranges::count(kEaten, type) > 0; }

void YakFoodController::OnStart() {
  script_MovingObjectController->OnMouseUp = Call(&YakFoodController::OnMouseUp);
  // Dragging waits until `GenerateFood` has laid out the first row.
  script_MovingObjectController->isWaitForMove = true;
}

void YakFoodController::GenerateFood() {
  ++iGenerationCount;
  for (int i = 0; i < kFoodsInACourse; ++i) {
    auto& food = Instantiate<YakFood>(prefab_Food);
    food.Object().SetParent(Object());
    // The type is chosen before the food joins `list_Food`, so `IsFoodExist` compares it with the
    // earlier foods of the row alone. The first food is the one he eats; `LayOutRandomRow` then
    // takes care of the order on screen.
    food.SetSelfType(GetRndFood(i == 0));
    list_Food.push_back(food);
  }
  SetFoodStartPos();
  Show();
  script_MovingObjectController->isWaitForMove = false;
  isEatComplete = false;
  isCourseEaten = false;
}

FOOD_TYPE YakFoodController::GetRndFood(bool eaten) {
  return RandomFoodForRow(
      eaten, IsEating, [this](FOOD_TYPE type) { return IsFoodExist(type); }, list_EatFoodShow);
}

bool YakFoodController::IsFoodExist(FOOD_TYPE type) const {
  return std::ranges::any_of(list_Food, [type](const auto& food) { return food->SelfType() == type; });
}

void YakFoodController::SetFoodStartPos() {
  std::vector<Sprite*> sprites;
  for (const auto& food : list_Food) sprites.push_back(food->selfSprite.Get());
  LayOutRandomRow(std::move(sprites), kRowBelowCamera, kRowRightOfCamera);
}

void YakFoodController::Show() { InTurn(RiseIntoRow, &YakFoodController::OnShowComplete); }

void YakFoodController::InTurn(void (*move)(SceneObject&, float, float, Callback<>),
                               void (YakFoodController::*done)(Ref<YakFood>)) {
  for (std::size_t i = 0; i < list_Food.size(); ++i) {
    YakFood& food = *list_Food[i];
    // The delays run 0, 0.1, 0.2 and 0.3 seconds for a full row. After the meal three foods are
    // left, and the last sets off at 0.2.
    move(food.Object(), BelowView(*food.selfSprite), kStagger * static_cast<float>(i),
         Call(done, list_Food[i]));
  }
}

void YakFoodController::OnShowComplete(Ref<YakFood> food) {
  PlaySound(SOUND_TYPE::STAR_BUBBLE);
  // A rise can end while its food waits to sink after the meal: it must not become draggable then.
  if (isCourseEaten || !food) return;
  script_MovingObjectController->AddObjectToList(food->Object());
}

void YakFoodController::Hide() { InTurn(SinkOutOfRow, &YakFoodController::OnHideComplete); }

void YakFoodController::OnHideComplete(Ref<YakFood> food) {
  if (food) food->Object().Destroy();
  // Both erasures are needed for the list to become empty, which `Generation` waits for: one drops
  // references to foods that are gone, the other this food.
  std::erase(list_Food, nullptr);
  std::erase(list_Food, food);
  Generation();
}

void YakFoodController::OnMouseUp() {
  MovingObjectController& mover = *script_MovingObjectController;
  SceneObject* held = mover.GetMoveObject();
  // The hold ends first, whatever the drop turns out to be; `held` keeps the object for the
  // judging below.
  mover.SetMovingObjectNull();
  auto* food = held ? held->Get<YakFood>() : nullptr;
  if (!food) return;
  const bool over = IsOverYak(held->Position());
  // A food he does not eat is named too when dropped on him, and then refused. One dropped beside
  // him goes back unnamed.
  if (over) food->PlayFoodName();
  if (over && IsEating(food->SelfType())) {
    Eaten(*food);
  } else {
    Refused(*held);
  }
}

bool YakFoodController::IsOverYak(Vec3 point) const {
  return script_Winter_Animals_YakAnimation->selfAnim->Bounds().Contains(point.xy());
}

void YakFoodController::Eaten(YakFood& food) {
  isCourseEaten = true;
  // The eaten food leaves the list before `Hide`, so it does not sink with the rest and
  // `Generation` does not wait for it.
  std::erase(list_Food, Ref<YakFood>(food));
  script_MovingObjectController->RemoveAllObjectFromList();
  Hide();
  food.Object().Destroy();
  Winter_Animals_YakAnimation& yak = *script_Winter_Animals_YakAnimation;
  const float eat = std::max(yak.Eat(), 0.f);
  yak.Happy(eat + 0.1f);
  // With an eating clip of 2 seconds, this comes at 3.1, one second after the 2.1 given to
  // `Happy`.
  Invoke(&YakFoodController::OnEatComplete, eat + 1.1f);
  PlaySound(SOUND_TYPE::EAT);
  QueueVoice(VOICE_TYPE::TRUE);
}

void YakFoodController::Refused(SceneObject& food) {
  food.SetPosition(script_MovingObjectController->GetMoveObjectStartPosition());
  script_Winter_Animals_YakAnimation->Sad();
  script_Winter_Animals_YakAnimation->Normal(1);
  QueueVoice(VOICE_TYPE::FALSE);
}

void YakFoodController::OnEatComplete() {
  script_Winter_Animals_YakAnimation->Normal();
  isEatComplete = true;
  Generation();
}

void YakFoodController::Generation() {
  // The last food to sink and the end of the eating may come in either order; the earlier call
  // returns here. After courses 1 and 2 another row follows, and after the third the meal is
  // complete.
  if (!isEatComplete || !list_Food.empty()) return;
  isEatComplete = false;  // the next step is taken once
  if (iGenerationCount < MAX_GENERATION_COUNT) {
    Invoke(&YakFoodController::GenerateFood, kNextCourseDelay);
  } else {
    OnFoodComplete();
  }
}

}  // namespace pip
