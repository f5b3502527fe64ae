#include "playtest/hand.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/clock.h"

namespace pip::playtest {
namespace {

using enum InputEvent::Kind;

constexpr float kLeastToPress = 40;
constexpr int kStepsOfATap = 4;

std::string Text(Vec2 point) {
  return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

}  // namespace

Vec2 Hand::Reach(Vec2 world) const {
  const Camera& camera = Camera::Main();
  if (!camera.View().Contains(world)) {
    throw Stuck("the point " + Text(world) + " is out of the view around " + Text(camera.Position().xy()));
  }
  return camera.WorldToScreen(world);
}

Vec2 Hand::Position() const { return Camera::Main().ScreenToWorld(screen_); }

void Hand::Send(InputEvent::Kind mouse, InputEvent::Kind finger) {
  session_.Machine().Send({.kind = session_.GetOptions().touch ? finger : mouse, .position = screen_});
  session_.Step();
}

void Hand::Press(Vec2 world) {
  const Vec2 target = Reach(world);
  Release();
  screen_ = target;
  // A mouse comes to the place before its button goes down.
  if (!session_.GetOptions().touch) Send(MouseMove, FingerMove);
  down_ = true;
  Send(MouseDown, FingerDown);
}

void Hand::MoveTo(Vec2 world, float pace) {
  const Vec2 from = screen_;
  const Vec2 to = Reach(world);
  const int steps = static_cast<int>(std::ceil(Distance(Position(), world) / (pace * clocks::kStep)));
  for (int step = 1; step <= steps; ++step) {
    screen_ = Lerp(from, to, static_cast<float>(step) / steps);
    Send(MouseMove, FingerMove);
  }
}

void Hand::Release() {
  if (!down_) return;
  down_ = false;
  Send(MouseUp, FingerUp);
}

void Hand::Tap(Vec2 world) {
  Press(world);
  Wait(kStepsOfATap * clocks::kStep);
  Release();
}

void Hand::Drag(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Release();
}

void Hand::Carry(const std::function<Vec2()>& point, Vec2 target) {
  // A tool may tilt as it is picked up, so the hand looks again.
  for (int look = 0; look < 3; ++look) MoveTo(Camera::Main().View().Clamp(Position() + target - point()));
}

void Hand::Carry(const SceneObject& object, Vec2 target) {
  // What is carried may be used up on the way, as a spoonful is: then the hand goes on as it was going.
  const Ref<const SceneObject> held(object);
  Vec2 last = object.Position().xy();
  Carry(
      [held, &last] {
        if (held) last = held->Position().xy();
        return last;
      },
      target);
}

void Hand::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Hand::WaitUntil(const std::function<bool()>& done, float seconds) {
  for (long left = std::lround(seconds * clocks::kStepsPerSecond); left > 0 && !done(); --left)
    session_.Step();
  return done();
}

Vec2 Hand::Aim(const Rect& bounds, const std::string& what) {
  const Rect view = Camera::Main().View();
  const Rect seen =
      Rect::Between(view.Clamp({bounds.x, bounds.y}), view.Clamp({bounds.Right(), bounds.Top()}));
  if (seen.width < std::min(kLeastToPress, bounds.width / 2) ||
      seen.height < std::min(kLeastToPress, bounds.height / 2) || !bounds.Overlaps(view)) {
    throw Stuck(what + " at " + Text(bounds.Centre()) + " is out of sight");
  }
  return seen.Centre();
}

}  // namespace pip::playtest
