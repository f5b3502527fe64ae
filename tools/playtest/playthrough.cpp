#include "playtest/playthrough.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "engine/clock.h"
#include "engine/scene.h"
#include "framework/config/config_main.h"
#include "journey/animals/animals_general.h"
#include "journey/hero/bat_controller.h"

namespace pip::playtest {
namespace {

constexpr int kSecondsWithoutProgress = 400;  // of the careful player's own time
constexpr float kLookAround = 2;

// Cuts the careful player's gesture short.
struct Interruption {};

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace

std::string Report::Json() const {
  std::string names;
  for (const std::string& name : healed) names += (names.empty() ? "" : ", ") + Quoted(name);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
  return R"({"world": )" + Quoted(world) + R"(, "healed": [)" + names + R"(], "figures": )" +
         std::to_string(figures) + R"(, "items": )" + std::to_string(items) + R"(, "arrived": )" +
         Quoted(arrived) + R"(, "errors": )" + std::to_string(errors) + R"(, "hash": )" + Quoted(hex) +
         benchFigures + "}";
}

Playthrough::Playthrough(const Options& options) : options_(options), session_(options), hand_(session_) {
  if (options.toddler) toddler_.emplace(session_, hand_);
  session_.afterStep.emplace_back([this] { Watch(); });
}

void Playthrough::Watch() {
  diary_->Watch();
  const bool sceneChanged = std::exchange(scene_, scenes::Current()) != scenes::Current();
  if (std::exchange(milestones_, diary_->Milestones()) != diary_->Milestones()) stepsWithoutProgress_ = 0;
  if (!carefulTurn_) return;
  if (++stepsWithoutProgress_ > kSecondsWithoutProgress * clocks::kStepsPerSecond) {
    throw Stuck("nothing has been achieved for " + std::to_string(kSecondsWithoutProgress) + " s");
  }
  // What a gesture was aimed at goes with its scene.
  if (sceneChanged || (toddler_ && toddler_->WantsATurn())) throw Interruption();
}

void Playthrough::TakeTurns(const std::string& destination) {
  CarefulPlayer player(hand_, *diary_, options_);
  while (!diary_->IsComplete() || scenes::Current() != destination) {
    try {
      carefulTurn_ = true;
      const auto before = clocks::StepCount();
      player.Act();
      if (clocks::StepCount() == before) hand_.Wait(clocks::kStep);
    } catch (const Interruption&) {
      carefulTurn_ = false;
      if (toddler_ && toddler_->WantsATurn()) toddler_->TakeATurn();
      hand_.Release();
    }
  }
  carefulTurn_ = false;
}

Report Playthrough::Play(GAME_LIST world) {
  options_.world = world;
  Report report{.world = ConfigMain::GetStringByGameList(world)};
  diary_.emplace(report.world);
  try {
    TakeTurns(ConfigMain::GetStringByGameList(WorldAfter(world)));
    report.arrived = scenes::Current();
    hand_.Wait(kLookAround);
    session_.Shot("next-world");
  } catch (const Stuck& stuck) {
    report.stuck = Whereabouts() + ": " + stuck.what();
    session_.Shot("stuck");
  }
  report.healed = diary_->healed;
  report.figures = diary_->figures;
  report.items = diary_->items;
  report.errors = session_.Errors();
  report.hash = session_.Hash();
  if (options_.bench) report.benchFigures = session_.Figures().Json();
  return report;
}

std::string Playthrough::Whereabouts() const {
  std::string place =
      "in " + scenes::Current() + " at " + std::to_string(std::lround(clocks::RealTime())) + " s";
  if (!Bat_Controller::instance) return place;
  const auto meeting = TheBat().script_AnimalsListener;
  if (!meeting)
    return place + ", with the bat at x " + std::to_string(std::lround(TheBat().Object().Position().x));
  const auto* animal = meeting->Object().Get<AnimalsGeneral>();
  return place + ", meeting " + (animal ? AnimalTypeToString(animal->selfAnimalType) : "a star cloud");
}

}  // namespace pip::playtest
