#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless_platform.h"

namespace pip::playtest {

// Steps and draws the game with a stopwatch in hand.
class Bench {
 public:
  void StepAndDraw(Engine& engine, HeadlessPlatform& platform);

  // As members of a JSON object, each after a comma.
  std::string Json() const;

 private:
  std::vector<double> stepMs_;
  std::vector<double> frameMs_;
  std::size_t drawCallsMax_ = 0;
  float textureMb_ = 0;
  double waitMs_ = 0;  // in the present Loading scene
  double loadMs_ = 0;
  std::string world_;  // the first that was entered
};

}  // namespace pip::playtest
