#include "playtest/flight.h"

#include <optional>

#include "engine/camera.h"
#include "engine/clock.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/level_touch_controller.h"

namespace pip::playtest {
namespace {

constexpr float kPace = 480;  // a little under the bat's top speed
constexpr Vec2 kPushingEdges{230,
                             210};  // a finger this near the view's edge no longer steers by its movement
constexpr float kNearEnough = 10;
constexpr float kLongHaul = 700;
constexpr float kLongestHold = 3;
constexpr int kGrid = 6;

Vec2 BatPlace() { return TheBat().Object().Position().xy(); }

Rect SteeringZone() {
  const Rect view = Camera::Main().View();
  return Rect::Around(view.Centre(), view.Size() - kPushingEdges * 2);
}

// A free point at the view's edge on the side of the way, where a resting finger carries him on.
std::optional<Vec2> EdgeStart(Vec2 way) {
  const Rect view = Camera::Main().View();
  const float x = way.x > 0 ? view.Right() - kPushingEdges.x / 4 : view.Left() + kPushingEdges.x / 4;
  for (int row = 0; row <= kGrid; ++row) {
    const Vec2 point{x, view.y + kPushingEdges.y + (view.height - kPushingEdges.y * 2) * row / kGrid};
    if (!CatchesPressAt(point)) return point;
  }
  return std::nullopt;
}

// The free point from which the finger can go furthest that way.
std::optional<Vec2> StrokeStart(Vec2 way) {
  const Rect zone = SteeringZone();
  std::optional<Vec2> best;
  const auto shortfall = [&](Vec2 start) { return Distance(zone.Clamp(start + way), start + way); };
  for (int column = 0; column <= kGrid; ++column) {
    for (int row = 0; row <= kGrid; ++row) {
      const Vec2 point{zone.x + zone.width * column / kGrid, zone.y + zone.height * row / kGrid};
      if (!CatchesPressAt(point) && (!best || shortfall(point) < shortfall(*best))) best = point;
    }
  }
  return best;
}

// When whatever is in view takes a press almost everywhere, as a big animal does, the finger rests at the
// edge.
void PushAlong(Hand& hand, Vec2 goal, Vec2 start) {
  hand.Press(start);
  hand.WaitUntil([goal] { return !TheBat().IsActive() || std::abs(goal.x - BatPlace().x) < kLongHaul / 2; },
                 kLongestHold);
  hand.Release();
}

}  // namespace

const SceneObject* CatchesPressAt(Vec2 world) {
  for (const auto& button : {TheLevel().buttonMainMenu, TheLevel().buttonSkip}) {
    if (button->selfSprite->Bounds().Contains(world)) return &button->Object();
  }
  const SceneObject* front = nullptr;
  for (const WatchTouchableObjects& watched : LevelTaps().list_objects) {
    const Renderer* picture = watched.selfObj ? watched.selfObj->Get<Renderer>() : nullptr;
    if (!picture || !picture->Bounds().Contains(world)) continue;
    if (!front || picture->Depth() < front->Position().z) front = &picture->Object();
  }
  return front;
}

void FlyTowards(Hand& hand, Vec2 goal) {
  const Vec2 way = goal - BatPlace();
  if (Length(way) < kNearEnough) return hand.Wait();
  const std::optional<Vec2> free = StrokeStart(way);
  if (!free) {
    const std::optional<Vec2> edge = EdgeStart(way);
    if (!edge || std::abs(way.x) < kNearEnough) throw Stuck("there is no free place to steer from");
    return PushAlong(hand, goal, *edge);
  }
  const Vec2 start = *free;
  const Vec2 stroke = SteeringZone().Clamp(start + way) - start;
  hand.Press(start);

  const int steps = static_cast<int>(std::ceil(Length(stroke) / (kPace * clocks::kStep)));
  for (int step = 0; step < steps && TheBat().IsActive(); ++step) {
    hand.MoveTo(hand.Position() + stroke / static_cast<float>(steps));
  }
  // On a long way the finger comes to rest at the edge, which carries him on.
  if (TheBat().IsActive() && std::abs(goal.x - BatPlace().x) > kLongHaul) {
    hand.MoveTo(hand.Position() + Vec2{std::copysign(kPushingEdges.x / 2, way.x), 0}, kPace);
    hand.WaitUntil([goal] { return !TheBat().IsActive() || std::abs(goal.x - BatPlace().x) < kLongHaul / 2; },
                   kLongestHold);
  }
  hand.Release();
}

}  // namespace pip::playtest
