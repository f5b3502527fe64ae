/*
 * Runs the timed food game. StartFoxFoodPlay starts the clock, switches the fox's box on and drops
 * the first food; GenerationFood then keeps booking itself, while the drag callbacks hold the fox
 * to her line. list_Food holds the foods in play, and a food leaves it when its motion ends. Once
 * the time is up, the next such end closes the game through EndGame.
 */
#include "worlds/winter/fox/fox_food_controller.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "framework/audio/play.h"

namespace pip {

namespace {

constexpr float kFoodZ = -9.1f;
constexpr float kNextFoodSoonest = 1.5f;
constexpr float kNextFoodLatest = 2.5f;

}  // namespace

bool FoxFoodController::IsTimeUp() const { return clocks::FixedTime() - startGenerationTime > MAX_PLAY_TIME; }

void FoxFoodController::StartFoxFoodPlay() {
  startGenerationTime = clocks::FixedTime();
  if (!foods) foods = NewObject("fox_foods");
  foxColider->enabled = true;
  MovingObjectController& drag = *script_MovingObjectController;
  drag.AddObjectToList(script_Winter_Animals_FoxAnimation->Object());
  GenerationFood();
  drag.OnMouseUp = Call(&FoxFoodController::OnMouseUp);
  drag.OnMovePosition = Call(&FoxFoodController::OnMovePosition);
}

// Half her width is kept free on both sides: a view from -500 to 500 and a fox 200 wide give -400
// to 400. The view must be at least as wide as she is, since std::clamp needs its lower bound not
// to exceed the upper.
Vec2 FoxFoodController::FoxRange() const {
  const Rect view = Camera::Main().View();
  const float half = script_Winter_Animals_FoxAnimation->selfAnim->Bounds().width / 2;
  return {view.Left() + half, view.Right() - half};
}

void FoxFoodController::GenerationFood() {
  std::erase(list_Food, nullptr);  // a food destroyed by other hands is no longer in play
  if (IsTimeUp()) {
    // The game ends when a food's motion ends; with none in the air, none ever would.
    if (list_Food.empty()) EndGame();
    return;
  }
  // Booked before the early returns below, so a full sky or a crowded spot skips one turn without
  // breaking the chain.
  Invoke(&FoxFoodController::GenerationFood, RandomReal(kNextFoodSoonest, kNextFoodLatest));
  // With 5 foods in the list a sixth is still made; with 6 the turn is skipped.
  if (static_cast<int>(list_Food.size()) > MAX_FOOD_COUNT) return;

  // The food is made before its place is tested, because the spawn height needs its sprite's size.
  // It joins the list only after the test, so it is never compared with itself.
  auto& food = Instantiate<FoxFood>(prefab_Food);
  const Vec2 range = FoxRange();
  const Vec2 spawn{RandomReal(range.x, range.y), Camera::Main().View().Top() + food.selfSprite->Size().y};
  const bool crowded = std::ranges::any_of(list_Food, [&](const auto& other) {
    return Distance(other->Object().Position().xy(), spawn) < MIN_FOOD_DISTANCE;
  });
  if (crowded) {
    food.Object().Destroy();
    return;
  }
  list_Food.push_back(food);
  food.Object().SetParent(foods.Get());
  food.Object().SetPosition(Vec3{spawn, kFoodZ});
  food.SetFoodType(static_cast<FOOD_TYPE>(RandomInt(0, static_cast<int>(FOOD_TYPE::COUNT))));
  food.script_Winter_Animals_FoxAnimation = script_Winter_Animals_FoxAnimation;
  food.OnFoxFoodFallComplete = Call(&FoxFoodController::OnFoxFoodFallComplete);
  food.FallDown();
}

void FoxFoodController::OnDestroy() {
  // Null when the game was never started.
  if (foods) foods->Destroy();
}

Vec3 FoxFoodController::OnMovePosition(Vec3 position) {
  const Vec2 range = FoxRange();
  const Vec3 start = script_MovingObjectController->GetMoveObjectStartPosition();
  // Only x follows the finger; y and z stay as they were when the drag began.
  const Vec3 result{std::clamp(position.x, range.x, range.y), start.y, start.z};
  // Compared after the clamp, so pulling her against the edge of her range makes no steps.
  if (result != script_Winter_Animals_FoxAnimation->Object().Position())
    script_Winter_Animals_FoxAnimation->MoveOneStep();
  return result;
}

void FoxFoodController::OnMouseUp() {
  if (script_MovingObjectController->GetMoveObject()) script_MovingObjectController->SetMovingObjectNull();
}

void FoxFoodController::OnFoxFoodFallComplete(FoxFood& food) {
  // Empty references are swept out along with the finished food.
  std::erase_if(list_Food, [&food](const auto& other) { return !other || other.Get() == &food; });
  if (IsTimeUp()) EndGame();
}

void FoxFoodController::EndGame() {
  // The empty callback also marks the game as ended. Several foods can land after the time is up,
  // and the later ones must stop here, before the destroyed box is used again.
  if (!OnFoodComplete) return;
  foxColider->Object().Destroy();
  // The fox stops following the finger at once, even one that is still on her.
  script_MovingObjectController->RemoveAllObjectFromList();
  script_MovingObjectController->SetMovingObjectNull();
  PlaySound(SOUND_TYPE::ANIMAL_HAPPY_FOX);
  // Taken out of the member before it is called, so that EndGame does nothing if the listener
  // leads back into it.
  const actionFoxFoodController done = std::move(OnFoodComplete);
  OnFoodComplete = nullptr;
  done();
}

}  // namespace pip
