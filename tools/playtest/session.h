#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless_platform.h"
#include "playtest/bench.h"
#include "playtest/options.h"

namespace pip::playtest {

// The run cannot go on; the message says where and why.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws Stuck when something in view is drawn with a placeholder, because nobody swapped its atlas in or the
// atlas has been released: a blur or a hole on the child's screen.
void CheckPicturesInView();

// The real game on a machine without a window, from its first scene with empty preferences.
class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  const Options& GetOptions() const { return options_; }
  HeadlessPlatform& Machine() { return platform_; }

  void Step();
  // Those who watch the run. They may throw, to cut a gesture short.
  std::vector<std::function<void()>> afterStep;

  // Saves a picture the first time that a moment is named, if pictures were asked for.
  void Shot(const std::string& moment);

  int Errors() const { return static_cast<int>(errorLines_.size()); }
  const std::vector<std::string>& ErrorLines() const { return errorLines_; }
  // Of all that moved and sounded so far.
  std::uint64_t Hash() const { return hash_; }
  const Bench& Figures() const { return bench_; }

 private:
  void FoldStepIntoHash();

  Options options_;
  HeadlessPlatform platform_;
  Engine engine_;
  Bench bench_;
  std::set<std::string> moments_;
  std::vector<std::string> errorLines_;
  std::uint64_t hash_;
  std::size_t clipsHashed_ = 0;
};

}  // namespace pip::playtest
