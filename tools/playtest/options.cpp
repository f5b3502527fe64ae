#include "playtest/options.h"

#define CXXOPTS_NO_REGEX
#include <cxxopts.hpp>

#include <stdexcept>

#include "framework/config/config_main.h"
#include "platform/view.h"

namespace pip::playtest {
namespace {

GAME_LIST WorldNamed(const std::string& name) {
  for (const GAME_LIST world : kWorlds) {
    if (ConfigMain::GetStringByGameList(world) == name) return world;
  }
  throw std::invalid_argument("--world takes Afrika, Sea, Autumn or Winter");
}

}  // namespace

const char* const kUsage =
    "playtest --world Afrika|Sea|Autumn|Winter [--seed N] [--size WxH] [--pointer touch|mouse]\n"
    "         [--language CODE] [--shots DIR] [--toddler] [--bench] [--resources DIR]";

std::string Options::Command() const {
  return "playtest --world " + ConfigMain::GetStringByGameList(world) + " --seed " + std::to_string(seed) +
         " --size " + std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y)) +
         " --pointer " + (touch ? "touch" : "mouse") + " --language " + language +
         (toddler ? " --toddler" : "") + (resources.empty() ? "" : " --resources " + resources.string());
}

Options ParseOptions(int argc, const char* const* argv) {
  Options options;
  std::string world;
  std::string size = "1280x800";
  std::string pointer = "touch";
  std::string shots;
  std::string resources;
  cxxopts::Options parser("playtest");
  parser.add_options("", {{"world", "", cxxopts::value(world)},
                          {"seed", "", cxxopts::value(options.seed)},
                          {"size", "", cxxopts::value(size)},
                          {"pointer", "", cxxopts::value(pointer)},
                          {"language", "", cxxopts::value(options.language)},
                          {"shots", "", cxxopts::value(shots)},
                          {"toddler", "", cxxopts::value(options.toddler)},
                          {"bench", "", cxxopts::value(options.bench)},
                          {"resources", "", cxxopts::value(resources)}});
  const auto strays = parser.parse(argc, argv).unmatched();
  if (!strays.empty()) throw std::invalid_argument("unknown argument " + strays.front());

  options.world = WorldNamed(world);
  const auto pixels = ParseSize(size);
  if (!pixels) throw std::invalid_argument("--size takes a size such as 1280x800");
  options.size = *pixels;
  if (pointer != "touch" && pointer != "mouse") throw std::invalid_argument("--pointer takes touch or mouse");
  options.touch = pointer == "touch";
  if (!ConfigMain::IsSupported(options.language))
    throw std::invalid_argument("no language " + options.language);
  options.shots = shots;
  options.resources = resources;
  return options;
}

}  // namespace pip::playtest
