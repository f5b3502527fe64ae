#pragma once

#include <cstdint>

#include "engine/platform.h"

namespace pip {

// One run of the game. There is one at a time, and the engine's free functions all speak to it.
// The host calls Step 60 times a second and Draw whenever it wants a picture.
class Engine {
 public:
  Engine(Platform& platform, std::uint32_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // In order: input, components, tweens, invocations, routines, skeletons, triggers, a waiting scene change.
  void Step();

  // Changes no game state. The list is good until the next Step or Draw.
  const DrawList& Draw();

 private:
  DrawList drawList_;
};

}  // namespace pip
