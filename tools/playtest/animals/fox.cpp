/*
 * Plays the fox: after the first tap she is dragged under falling food, and when none is left her
 * cubs are handed to her one by one. Catch may leave the hand down when it returns, so that one
 * drag lasts over many calls of PlayFox. That held hand is the only state carried between calls,
 * and PlayFox lifts it before it turns to the cubs, whose grab needs a fresh press.
 */
#include "worlds/winter/fox/fox.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/camera.h"
#include "engine/tween.h"
#include "playtest/animals/gestures.h"
#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr float kRising = 0.4f;
constexpr float kFoxRises = 1;
constexpr float kStep = 0.15f;

// A child knows that a fox eats meat, fish and eggs, and tells them by the picture.
bool LooksLikeFoxFood(const FoxFood& food) {
  constexpr std::string_view kMeaty[] = {"chiken", "egg", "fish", "meat", "sausage"};
  // The whole image name must match, in the spelling used here.
  return std::ranges::count(kMeaty, food.selfSprite->ImageName()) > 0;
}

// The little one that looks like her, once it stands in its hole.
FoxChild* CubInView(const Winter_Animals_Fox& fox) {
  for (const auto& child : fox.script_FoxChildController->List_Childs()) {
    // The drawing's name decides by its beginning, so children that look like other animals are
    // passed over.
    if (!child || !child->selfAnim->GetDrawing().Name().starts_with("cub_fox")) continue;
    if (child->isCanGet && !child->isHideStart && !child->isCatch) return child.Get();
  }
  return nullptr;
}

void HandOverCub(Hand& hand, const Winter_Animals_Fox& fox, FoxChild& cub) {
  hand.Wait(kRising);
  hand.Shot("fox-cubs");
  // The cub may vanish during the press, so this Ref is tested before the reference is used again.
  // The press may also have grabbed another child.
  const Ref<FoxChild> wanted = cub;
  hand.Press(cub.pointRotationGO->Position().xy());
  if (!wanted ||
      fox.script_FoxChildController->script_MovingObjectController->GetMoveObject() != &cub.Object()) {
    return hand.Release();
  }
  hand.Wait(kFoxRises);
  // Measured only after the wait, since she rises meanwhile. With the top of her box at 500, the
  // cub is held at 380.
  const Rect head = fox.script_Winter_Animals_FoxAnimation->selfAnim->Bounds();
  hand.Carry(cub.Object(), {head.Centre().x, head.Top() - 120});
  hand.Shot("fox-cub-offered");
  hand.Release();
}

// Walks her under the lowest food that she eats, and out from under the rest.
void Catch(Hand& hand, const Winter_Animals_Fox& fox) {
  const FoxFood* aim = nullptr;
  for (const auto& food : fox.script_FoxFoodController->List_Food()) {
    // Food whose collider is off is no longer a goal.
    if (!food || !food->selfCollider->enabled || !LooksLikeFoxFood(*food)) continue;
    if (!aim || food->Object().Position().y < aim->Object().Position().y) aim = food.Get();
  }
  SceneObject& body = fox.script_Winter_Animals_FoxAnimation->Object();
  const Vec2 grip = fox.script_Winter_Animals_FoxAnimation->selfAnim->Bounds().Centre();
  // With nothing to catch she goes back to the middle of the view.
  const float goal = aim ? aim->Object().Position().x : Camera::Main().Object().Position().x;
  // Close enough: with her at 300 and the food at 310 the hand does not move, nor does it press if
  // it was up.
  if (std::abs(goal - body.Position().x) < 20) return hand.Wait(kStep);
  // The grip matters only for the first press; later calls go on with the same drag and change
  // only x.
  if (!hand.IsDown()) hand.Press(grip);
  hand.MoveTo({goal, hand.Position().y});
  hand.Wait(kStep);
  hand.Shot("fox-catching");
}

}  // namespace

void PlayFox(Hand& hand, const AnimalsGeneral& animal) {
  const auto& fox = dynamic_cast<const Winter_Animals_Fox&>(animal);
  if (TapToBegin(hand, fox, "fox")) return;
  const FoxFoodController& food = *fox.script_FoxFoodController;
  if (food.script_MovingObjectController->GetObjectGOCount() > 0) return Catch(hand, fox);
  if (hand.IsDown()) hand.Release();
  if (FoxChild* cub = CubInView(fox)) return HandOverCub(hand, fox, *cub);
  hand.Wait();
}

}  // namespace pip::playtest
