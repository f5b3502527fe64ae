#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene.h"

namespace pip {

// The clods that a shovel throws up while it digs: at most one each quarter second, to either side in turn,
// each flying off as it shrinks and then waiting, switched off, to be thrown again.
class ClodThrows {
 public:
  // `last` is the time of a clod thrown before the first.
  explicit ClodThrows(float last) : last_(last) {}

  // True when a clod is due at the game's present fixed time; the time is then taken as that of a throw.
  bool IsDue();
  // The next throw, from where the clod starts. Each call turns the side.
  Vec2 NextThrow();

 private:
  float last_;
  Vec2 throw_{-100, 200};
};

// The clod's flight, after which `onLanded` gives it back.
void FlyClod(SceneObject& clod, Vec2 by, Callback<> onLanded);
// Ends the flight and switches the clod off at its full size, for the free list.
void RestClod(SceneObject& clod);

// The first free clod, switched on; or none.
template <class Clod>
Clod* TakeFreeClod(std::vector<Ref<Clod>>& free) {
  std::erase_if(free, [](const Ref<Clod>& clod) { return !clod; });
  if (free.empty()) return nullptr;
  Clod& clod = *free.front();
  free.erase(free.begin());
  clod.Object().SetActive(true);
  return &clod;
}

}  // namespace pip
