/*
 * Drives an engine without a window for tests. Input at world points is turned into screen events,
 * and a step follows at once so that the engine takes it in. Log lines are gathered from before
 * the first start until the engine is gone. A test that changes `options` has to restart for them
 * to count.
 */
#include "support/engine_test.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "framework/textures/sprite_textures_controller.h"
#include "paths/paths.h"

namespace pip {
namespace {

// Rounds, since a float product may fall just short: 5.9999995 steps are 6, where a cast alone
// would give 5.
int StepsIn(float seconds) { return static_cast<int>(std::lround(seconds * clocks::kStepsPerSecond)); }

}  // namespace

EngineTest::EngineTest() {
  SetLogSink([this](LogLevel level, const std::string& line) {
    (level == LogLevel::Error ? errors : infos).push_back(line);
  });
  options.device.realTime = false;
  options.device.resourceFolder = BuiltResources();
  SpriteTexturesController::DressTemplatePictures();
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes while the log sink and its lists still live. Left to member order, `errors`
  // would be destroyed first. The sink holds `this`, so it must go as well.
  engine.reset();
  SetLogSink(nullptr);
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
}

void EngineTest::Restart(std::uint32_t seed) {
  // The engine was built on a reference to the platform, so it has to go first.
  engine.reset();
  platform.reset();
  platform = std::make_unique<HeadlessPlatform>(options);
  engine = std::make_unique<Engine>(*platform, seed);
}

void EngineTest::SetScreen(float width, float height) {
  options.device.screen = {width, height};
  options.device.safeArea = {0, 0, width, height};
  Restart();
}

void EngineTest::Step(int steps) {
  while (steps-- > 0) engine->Step();
}

void EngineTest::Run(float seconds) { Step(StepsIn(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int left = StepsIn(seconds); left > 0 && !done(); --left) Step();
  // Asks once more, so a condition that comes true on the last step still counts. One that holds
  // from the start costs no step.
  return done();
}

void EngineTest::Point(InputEvent::Kind mouse, InputEvent::Kind finger, Vec2 world) {
  // The camera is read now; a finger held down later stays at this screen point while the camera
  // moves.
  platform->Send({.kind = byFinger ? finger : mouse, .position = Camera::Main().WorldToScreen(world)});
  Step();
}

using enum InputEvent::Kind;
void EngineTest::Press(Vec2 world) { Point(MouseDown, FingerDown, world); }
void EngineTest::MoveTo(Vec2 world) { Point(MouseMove, FingerMove, world); }
void EngineTest::Release(Vec2 world) { Point(MouseUp, FingerUp, world); }

void EngineTest::Tap(Vec2 world) {
  Press(world);
  Release(world);
}

void EngineTest::PressKey(Key key) {
  platform->Send({.kind = KeyDown, .key = key});
  Step();
}

std::vector<std::string> EngineTest::Played() const {
  std::vector<std::string> names;
  for (const auto& file : platform->Played()) names.push_back(file.stem());
  return names;
}

const std::filesystem::path& EngineTest::Scratch() {
  if (scratch_.empty()) {
    scratch_ = std::filesystem::temp_directory_path() / ("doctor-pip-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch_);
  }
  return scratch_;
}

void EngineTest::Write(const std::string& file, const std::string& text) {
  std::filesystem::create_directories((Scratch() / file).parent_path());
  std::ofstream(Scratch() / file) << text;
}

}  // namespace pip
