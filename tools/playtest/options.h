#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/geometry.h"
#include "framework/boot/game_list.h"

namespace pip::playtest {

struct Options {
  GAME_LIST world = GAME_LIST::Afrika;
  std::uint32_t seed = 1;
  Vec2 size{1280, 800};
  bool touch = true;  // or else the mouse
  std::string language = "en";
  std::filesystem::path shots;      // empty takes none
  std::filesystem::path resources;  // empty plays on the built ones
  bool toddler = false;
  bool bench = false;

  // For tests: every meeting is skipped the first time, and finished at a later one.
  bool skipFirst = false;

  // The command line that repeats the run.
  std::string Command() const;
};

extern const char* const kUsage;

// Throws std::exception with a one-line reason.
Options ParseOptions(int argc, const char* const* argv);

}  // namespace pip::playtest
