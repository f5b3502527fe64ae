#include "playtest/meetings.h"

namespace pip::playtest {
namespace {

constexpr std::size_t kBubblesWorthPopping = 4;
constexpr float kLooksAround = 0.3f;

StarsOneStar* LitStar(const StarsGeneral& cloud) {
  for (const Ref<StarsOneStar>& star : cloud.script_StarsContainerController->List_Stars()) {
    if (star->IsStarActive()) return star.Get();
  }
  return nullptr;
}

}  // namespace

void PlayStars(Hand& hand, const StarsGeneral& cloud) {
  if (cloud.script_MovingObjectController->isWaitForMove) return hand.Wait();
  const std::string figure =
      "stars-" + std::to_string(static_cast<int>(cloud.script_StarsContainerController->selfFigure));
  const auto& bubbles = cloud.script_TouchableObjectController->list_objects;
  hand.Wait(kLooksAround);
  hand.Shot(figure + (bubbles.size() < kBubblesWorthPopping ? "" : "-bubbles"));
  const StarsOneStar* lit = LitStar(cloud);

  if (!bubbles.empty() && (!lit || bubbles.size() >= kBubblesWorthPopping)) {
    return hand.Tap(Hand::Aim(bubbles.front().selfMeshRenderer->Bounds(), "a bubble"));
  }
  if (!lit) return;
  // One star by a touch, and the next by sliding on to it.
  hand.Press(Hand::Aim(lit->selfSprite->Bounds(), "the lit star"));
  if ((lit = LitStar(cloud))) hand.MoveTo(Hand::Aim(lit->selfSprite->Bounds(), "the lit star"));
  hand.Release();
}

}  // namespace pip::playtest
