#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/input.h"

namespace pip {

// Spreads the platform's events over steps, one press or release to a step, so that none is lost.
class InputQueue {
 public:
  explicit InputQueue(bool isDesktop) : desktop(isDesktop) {}

  void Step(const std::vector<InputEvent>& arrived);

  bool desktop;
  Vec2 mouse;
  bool mousePressed = false;
  bool mouseReleased = false;
  bool mouseHeld = false;
  std::vector<input::Touch> touches;
  std::vector<Key> keys;

 private:
  // True when the event is this step's press or release.
  bool Apply(const InputEvent& event);

  std::deque<InputEvent> waiting_;
  std::optional<std::int64_t> followedFinger_;
};

}  // namespace pip
