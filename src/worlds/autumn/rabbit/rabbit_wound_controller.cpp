/*
 * Runs the plaster task from the layout of the grid to the exit of the spares. GeneratePatch makes
 * the plasters, starts their rise and opens the drag; on release a plaster either sticks to a
 * scrape or returns to where it was picked up. A plaster that sticks leaves the drag list and
 * list_patch, and its scrape leaves list_spriteWounds. When no scrape is left, the remaining
 * plasters sink and the completion callback follows.
 */
#include "worlds/autumn/rabbit/rabbit_wound_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"

namespace pip {

namespace {

constexpr int kColumns = 3;
constexpr float kGap = 40;         // between plasters, each way
// Three columns have two gaps between them, 2 * 40 = 80, so this must change along with kGap and
// kColumns.
constexpr float kGridMargin = 80;  // the grid's width beyond its three plasters
constexpr float kBelowTheBat = 230;
constexpr float kRisePause = 0.1f;
// The sixth plaster starts to rise at 0.5 s and travels for 1 s, so plasters can be seized while
// still moving.
constexpr float kDragAfter = 0.6f;
constexpr float kSinkPause = 0.1f;
// Must match the travel time in RabbitPatch, or the task would end before the last plaster has
// sunk, or late.
constexpr float kSinkTime = 1;
constexpr float kOnTheWound = -0.1f;
constexpr float kAcrossTheLongScrape = 60;
constexpr float kJoy = 1;

}  // namespace

void RabbitWoundController::OnStart() {
  script_MovingObjectController->SetIsWaitForMove(true);
  script_MovingObjectController->OnMouseDown = Call(&RabbitWoundController::OnMovingObjectTouchDown);
  script_MovingObjectController->OnMouseUp = Call(&RabbitWoundController::OnMovingObjectTouchUp);
}

void RabbitWoundController::GeneratePatch() {
  std::vector<int> colours(kPlasters);
  // The numbers 1 to 6, from which each plaster takes one away, so no colour comes twice.
  std::iota(colours.begin(), colours.end(), 1);

  const Rect view = Camera::Main().View();
  const float left = view.Centre().x - view.Size().x / 2;
  const Skeleton& rabbit = *script_Autumn_Animals_RabbitAnimation->selfAnim;
  const float right = rabbit.Object().Position().x - rabbit.Bounds().Size().x / 2;
  const float batY = TheBat().Object().Position().y;

  for (int i = 0; i < kPlasters; ++i) {
    SceneObject& object = Instantiate(prefab_Patch);
    object.SetParent(Object());
    auto& patch = *object.Get<RabbitPatch>();
    patch.SetColor(TakeRandom(colours));
    script_MovingObjectController->AddObjectToList(object);
    const float width = patch.selfSprite->Size().x;
    // Centres the grid between the view's left edge and the rabbit's. With left -1000, right 200
    // and width 100, the middle is -400, the grid is 380 wide, and the columns stand at -540, -400
    // and -260.
    const float firstX = left + (right - left) / 2 - (kColumns * width + kGridMargin) / 2 + width / 2;
    const float step = width + kGap;
    object.SetPosition(Vec3{firstX + step * static_cast<float>(i % kColumns),
                            batY - kBelowTheBat - step * static_cast<float>(i / kColumns), kPlasterZ});
    list_patch.push_back(patch);
  }

  std::vector<Ref<RabbitPatch>> waiting = list_patch;
  // Drawing from a copy gives a random order of rising and leaves list_patch whole.
  for (int i = 0; !waiting.empty(); ++i) TakeRandom(waiting)->Show(kRisePause * static_cast<float>(i));
  script_MovingObjectController->SetIsWaitForMove(false, kDragAfter);
  PlayVoice(VOICE_TYPE::AUTUMN_RABBIT_PATCH, kDragAfter);
}

// A plaster in the hand no longer rises or sinks, or its tween would carry it off the finger, or off its
// scrape.
void RabbitWoundController::OnMovingObjectTouchDown() {
  if (SceneObject* held = script_MovingObjectController->GetMoveObject()) tween::Stop(*held);
}

void RabbitWoundController::OnMovingObjectTouchUp() {
  MovingObjectController& drag = *script_MovingObjectController;
  SceneObject* held = drag.GetMoveObject();
  if (!held) return;
  drag.SetMovingObjectNull();
  RabbitPatch* patch = held->Get<RabbitPatch>();
  if (!patch || !CheckWounds(*patch)) {
    held->SetPosition(drag.GetMoveObjectStartPosition());
    return;
  }
  drag.RemoveObjectFromList(*held);
  // CheckWounds has already taken the covered scrape off the list, so the last one brings the task
  // to its end here.
  if (list_spriteWounds.empty()) HideAll();
}

bool RabbitWoundController::CheckWounds(RabbitPatch& patch) {
  SceneObject& plaster = patch.Object();
  const Vec2 at = plaster.Position().xy();
  // The plaster's position must lie within the scrape's bounds; an overlap of the edges is not
  // enough.
  const auto wound = std::ranges::find_if(
      list_spriteWounds, [at](const Ref<Sprite>& sprite) { return sprite && sprite->Bounds().Contains(at); });
  if (wound == list_spriteWounds.end()) return false;

  SceneObject& scrape = (*wound)->Object();
  const Vec3 place = scrape.Position();
  plaster.SetPosition(Vec3{place.x, place.y, place.z + kOnTheWound});
  if (scrape.name == "wound_02") plaster.SetRotation(kAcrossTheLongScrape);
  // It rides on the scrape's bone from now on, as the rabbit breathes and hops.
  plaster.SetParent(scrape);
  std::erase_if(list_patch, [&patch](const Ref<RabbitPatch>& each) { return each.Get() == &patch; });
  // The iterator is good up to this point, as nothing before it changes list_spriteWounds.
  list_spriteWounds.erase(wound);
  PlaySound(SOUND_TYPE::ITEM_PAINT);
  script_Autumn_Animals_RabbitAnimation->Happy();
  script_Autumn_Animals_RabbitAnimation->Normal(kJoy);
  return true;
}

void RabbitWoundController::HideAll() {
  PlayVoice(VOICE_TYPE::TRUE);
  script_MovingObjectController->RemoveAllObjectFromList();
  for (std::size_t k = 0; k < list_patch.size(); ++k) list_patch[k]->Hide(kSinkPause * static_cast<float>(k));
  // Three spares start to sink at 0, 0.1 and 0.2 s and are down by 1.2 s; the callback comes at
  // 1.3 s. With no spares it still waits 1 s.
  Invoke(&RabbitWoundController::OnHideComplete,
         kSinkPause * static_cast<float>(list_patch.size()) + kSinkTime);
}

}  // namespace pip
