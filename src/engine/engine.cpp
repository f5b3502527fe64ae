#include "engine/engine.h"

#include <stdexcept>

#include "engine/clock.h"
#include "engine/internal/runtime.h"

namespace pip {
namespace {

std::unique_ptr<Runtime> running;

}  // namespace

Runtime::Runtime(Platform& machine, std::uint32_t seed)
    : platform(machine),
      random(seed),
      input(machine.Device().desktop),
      preferences(machine.Device().preferencesFile),
      loader(machine) {}

Runtime& Runtime::Get() { return *running; }

Engine::Engine(Platform& platform, std::uint32_t seed) {
  if (running) throw std::logic_error("an engine is running already");
  running = std::make_unique<Runtime>(platform, seed);
  running->stage.Open([] {});
}

Engine::~Engine() {
  running->stage.Close();
  // The game's static tables may hold textures for longer than the device exists.
  for (const auto& entry : running->textures) {
    if (const auto texture = entry.lock()) texture->Release();
  }
  running.reset();
}

void Engine::Step() {
  Runtime& run = *running;
  Stage& stage = run.stage;
  ++run.time.steps;
  run.time.scaleOfStep = run.time.scale;
  run.time.gameSteps += run.time.scale;
  run.input.Step(run.platform.TakeEvents());
  run.loader.Collect();

  // Whatever one phase makes has started before the next phase meets it.
  stage.RunStarts();
  stage.StepComponents();
  stage.RunStarts();
  // Tweens come first, so that one which ends as an invocation falls due has landed by then.
  run.tweens.Step();
  stage.RunStarts();
  run.scheduler.Step();
  stage.RunStarts();
  stage.StepSkeletons(clocks::DeltaTime());
  stage.RaiseTriggers();
  stage.RunStarts();
  stage.ChangeSceneIfAsked();
  stage.FreeDead();
}

const DrawList& Engine::Draw() {
  drawList_.vertices.clear();
  drawList_.batches.clear();
  drawList_.shapes.clear();
  running->stage.Draw(drawList_);
  drawList_.spareMemory = running->sparesMemory;
  return drawList_;
}

}  // namespace pip
