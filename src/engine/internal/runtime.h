#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/device.h"
#include "engine/drawing.h"
#include "engine/internal/background_loader.h"
#include "engine/internal/input_queue.h"
#include "engine/internal/preference_store.h"
#include "engine/internal/scheduler.h"
#include "engine/internal/stage.h"
#include "engine/internal/tween_runner.h"
#include "engine/platform.h"
#include "engine/random.h"

namespace pip {

// Times are floats on the way in, so a wait counts as over when less than this is left of it.
inline constexpr double kTimeTolerance = 1e-4;

struct Time {
  std::int64_t steps = 0;
  double gameSteps = 0;
  double sceneLoadedAt = 0;  // in game steps
  float scale = 1;
  float scaleOfStep = 1;  // a change takes hold with the next step
};

// Everything that one run owns. Only the engine's own files include this.
struct Runtime {
  Runtime(Platform& machine, std::uint32_t seed);

  static Runtime& Get();

  Platform& platform;
  Time time;
  RandomSource random;
  InputQueue input;
  PreferenceStore preferences;
  BackgroundLoader loader;
  bool sparesMemory = false;  // until the scene ends
  std::map<std::string, Atlas, std::less<>> atlases;
  std::map<std::string, Drawing, std::less<>> drawings;
  std::vector<std::weak_ptr<Texture>> textures;
  device::BusyStyle busyStyle = device::BusyStyle::Small;
  bool busy = false;
  Scheduler scheduler;
  TweenRunner tweens;
  Stage stage;
};

inline Stage& TheStage() { return Runtime::Get().stage; }

}  // namespace pip
