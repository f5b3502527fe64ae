#include "playtest/session.h"

#include <bit>
#include <cstdio>

#include "app/game.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "framework/input/pointer.h"
#include "framework/textures/sprite_textures_controller.h"
#include "paths/paths.h"
#include "platform/view.h"

namespace pip::playtest {
namespace {

constexpr std::uint64_t kHashStart = 14695981039346656037u;
constexpr std::uint64_t kHashPrime = 1099511628211u;
constexpr int kStepsBetweenTextureChecks = 60;

HeadlessPlatform::Options MachineFor(const Options& options) {
  const Vec2 view = ViewFor(options.size);
  return {.device = {.screen = view,
                     .safeArea = {0, 0, view.x, view.y},
                     .locale = options.language,
                     .desktop = !options.touch,
                     .realTime = false,
                     .resourceFolder = options.resources.empty() ? BuiltResources() : options.resources},
          .draws = options.bench || !options.shots.empty()};
}

}  // namespace

Session::Session(const Options& options)
    : options_(options), platform_(MachineFor(options)), engine_(platform_, options.seed), hash_(kHashStart) {
  SetLogSink([this](LogLevel level, const std::string& line) {
    if (level != LogLevel::Error) return;
    errorLines_.push_back(line);
    std::fprintf(stderr, "error at %.2f s: %s\n", clocks::RealTime(), line.c_str());
  });
  if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
  StartGame();
}

Session::~Session() { SetLogSink(nullptr); }

void Session::Step() {
  options_.bench ? bench_.StepAndDraw(engine_, platform_) : engine_.Step();
  FoldStepIntoHash();
  if (clocks::StepCount() % kStepsBetweenTextureChecks == 0) CheckPicturesInView();
  for (const auto& watcher : afterStep) watcher();
}

void Session::FoldStepIntoHash() {
  const auto fold = [this](std::uint32_t value) { hash_ = (hash_ ^ value) * kHashPrime; };
  for (const Vec2 point : {Camera::Main().Position().xy(), pointer::ScreenPosition()}) {
    fold(std::bit_cast<std::uint32_t>(point.x));
    fold(std::bit_cast<std::uint32_t>(point.y));
  }
  fold(static_cast<std::uint32_t>(AllComponents().size()));
  clipsHashed_ = std::min(clipsHashed_, platform_.Played().size());
  for (; clipsHashed_ < platform_.Played().size(); ++clipsHashed_) {
    for (const unsigned char letter : platform_.Played()[clipsHashed_].filename().string()) fold(letter);
  }
}

void CheckPicturesInView() {
  for (const Renderer* renderer : FindAll<Renderer>()) {
    const Texture* texture = renderer->material ? renderer->material->mainTexture.get() : nullptr;
    if (!texture || renderer->material->shader != Shader::AlphaBlended) continue;
    if (texture->OnDevice() && std::min(texture->Width(), texture->Height()) > kLargestPlaceholderSide)
      continue;
    if (renderer->Bounds().Overlaps(Camera::Main().View())) {
      throw Stuck("\"" + renderer->Object().name + "\" is shown without its atlas " + texture->name);
    }
  }
}

void Session::Shot(const std::string& moment) {
  if (options_.shots.empty() || !moments_.insert(moment).second) return;
  const std::string number = std::to_string(1000 + moments_.size()).substr(1);
  const auto file = options_.shots / (number + "-" + moment + ".png");
  if (!platform_.SavePng(engine_.Draw(), file)) throw Stuck("cannot write " + file.string());
}

}  // namespace pip::playtest
