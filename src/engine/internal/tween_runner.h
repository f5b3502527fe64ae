#pragma once

#include <deque>
#include <functional>

#include "engine/tween.h"

namespace pip {

// What a tween does once it has read its start.
struct Motion {
  float distance = 0;  // what a speed is measured against
  // Takes the eased progress now and at the previous call.
  std::function<void(float now, float before)> apply;
};

struct Tween {
  Ref<SceneObject> object;  // cleared once it is over
  tween::Kind kind;
  tween::Options options;
  std::function<Motion()> begin;

  Motion motion;
  double duration = 0;
  double elapsed = 0;  // of the delay, and then of the pass
  float progress = 0;
  bool running = false;
  bool landing = false;  // it ends in the tween step under way, so it is past replacing
  bool backwards = false;
  bool paused = false;
};

class TweenRunner {
 public:
  void Add(SceneObject& object, tween::Kind kind, tween::Options options, std::function<Motion()> begin);
  void Step();

  // The tweens of one object, or of all, that are not over.
  std::vector<Tween*> Of(const SceneObject* object);

 private:
  void ReplaceOthers(const Tween& successor);
  void Begin(Tween& tween);
  void Advance(Tween& tween, double seconds);

  // A deque keeps a tween in place while its own callback appends others.
  std::deque<Tween> tweens_;
};

}  // namespace pip
