#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform.h"

namespace pip {

// Turns SDL's events into the engine's. Every press that it reports is followed by exactly one release.
class InputReader {
 public:
  explicit InputReader(Vec2 view) : view_(view) {}

  // `window` is the window's size in the mouse's units, which are not pixels on a dense display.
  void Read(const SDL_Event& event, Vec2 window);
  std::vector<InputEvent> Take() { return std::exchange(events_, {}); }

 private:
  void ReadMouse(InputEvent::Kind kind, Vec2 position);
  void ReadFinger(const SDL_TouchFingerEvent& finger, Vec2 position);
  void ReadKey(SDL_Keycode code);
  void EndAllTouches();
  Vec2 ToView(Vec2 point, Vec2 window) const;

  Vec2 view_;
  std::vector<InputEvent> events_;
  // Where those that are down were last seen.
  std::optional<Vec2> mouse_;
  std::map<std::int64_t, Vec2> fingers_;
};

}  // namespace pip
