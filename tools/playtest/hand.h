#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/scene_object.h"
#include "playtest/session.h"

namespace pip::playtest {

// A child's hand on the screen, and the only way in which a player touches the game. Gestures step the game
// while they last. Points are world points as the camera shows them when the gesture gets there; reaching for
// one outside the view throws Stuck.
class Hand {
 public:
  static constexpr float kEasyPace = 900;  // units a second

  explicit Hand(Session& session) : session_(session) {}

  void Press(Vec2 world);
  void MoveTo(Vec2 world, float pace = kEasyPace);
  // Nothing happens when the hand is up already.
  void Release();
  bool IsDown() const { return down_; }
  Vec2 Position() const;

  void Tap(Vec2 world);
  void Drag(Vec2 from, Vec2 to);
  // With a thing in hand: brings a point of it, such as a tool's tip, onto the target.
  void Carry(const std::function<Vec2()>& point, Vec2 target);
  // The same, where the point is an object's position.
  void Carry(const SceneObject& object, Vec2 target);

  void Wait(float seconds = 0.1f);
  // False when the time ran out first.
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  // The middle of what shows of a thing. Throws Stuck when too little shows for a child to press.
  static Vec2 Aim(const Rect& bounds, const std::string& what);

  void Shot(const std::string& moment) { session_.Shot(moment); }

 private:
  Vec2 Reach(Vec2 world) const;
  void Send(InputEvent::Kind mouse, InputEvent::Kind finger);

  Session& session_;
  Vec2 screen_;
  bool down_ = false;
};

}  // namespace pip::playtest
