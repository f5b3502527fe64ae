/*
 * Times the steps and frames of the game and sums them up as JSON figures. StepAndDraw collects
 * samples from the first scene that has a landscape, and from then on ignores frames that end in
 * another scene. Json may be called at any time, since it changes nothing.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/clock.h"
#include "engine/device.h"
#include "framework/boot/loading_scene_controller.h"
#include "framework/effects/camera_fade_controller.h"
#include "framework/textures/sprite_textures_controller.h"
#include "journey/level/landscape_paralax_controller.h"

namespace pip::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  // The place is rounded down: 200 values give 199 * 0.99 = 197.01, thus index 197 in sorted
  // order. The vector is a copy because nth_element reorders it.
  const auto place = values.begin() + static_cast<long>((values.size() - 1) * 0.99);
  std::ranges::nth_element(values, place);
  return *place;
}

bool IsPreloading() { return device::IsBusy() && !LoadingSceneController::IsLoadingDone(); }

}  // namespace

void Bench::StepAndDraw(Engine& engine, HeadlessPlatform& platform) {
  // Both are read before the step, which may change the scene or finish the preload.
  const bool wasLoadingScene = scenes::Current() == kLoadingScene;
  const bool wasPreloading = IsPreloading();
  const auto start = Stopwatch::now();
  engine.Step();
  const double step = MsSince(start);
  const DrawList& list = engine.Draw();
  platform.Render(list);
  const double frame = MsSince(start);

  // The run ends in the next world, whose figures are not this one's.
  if (!world_.empty() && scenes::Current() != world_) return;

  // The wait beyond the fades is the preload, and then the step that builds and first draws the new scene.
  const bool arrived = wasLoadingScene && scenes::Current() != kLoadingScene;
  if (wasPreloading || IsPreloading() || arrived) waitMs_ += frame;
  // Emptying the sum keeps one load out of the next. Waits of 300, 200 and 500 ms give 1000, which
  // Json prints as 1.000 s.
  if (arrived) loadMs_ = std::exchange(waitMs_, 0);

  if (!Landscape_ParalaxController::instance) return;
  stepMs_.push_back(step);
  // Frames under the opening fade are left out here, though their steps are counted above.
  if (clocks::SinceSceneLoad() > CameraFadeController::timeCameraFade) frameMs_.push_back(frame);
  drawCallsMax_ = std::max(drawCallsMax_, list.batches.size());
  world_ = scenes::Current();
  textureMb_ = std::max(textureMb_, SpriteTexturesController::GetLoadTextureSize());
}

std::string Bench::Json() const {
  char text[200];
  std::snprintf(text, sizeof text,
                R"(, "step_ms_p99": %.3f, "frame_ms_p99": %.2f, "draw_calls_max": %zu, "texture_mb": %.1f, )"
                R"("load_s": %.3f)",
                Percentile99(stepMs_), Percentile99(frameMs_), drawCallsMax_, textureMb_, loadMs_ / 1000);
  return text;
}

}  // namespace pip::playtest
