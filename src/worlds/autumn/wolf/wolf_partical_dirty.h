#pragma once

#include "worlds/autumn/wolf/wolf_particals_main.h"
#include "worlds/autumn/wolf/wolf_tooth.h"

namespace pip {

// A chip that flies off a tooth as it is cleaned: of dirt from the brush, or of caries from the drill.
class WolfParticalDirty : public WolfParticalsMain {
 public:
  PROBLEM_TYPE ProblemType() const { return problemType; }
  // Shows that kind of chip.
  void SetProblemType(PROBLEM_TYPE type);
  Vec2 PosBy() const { return posBy; }
  void SetPosBy(Vec2 by) { posBy = by; }

  // Flies by its offset, from where it has been put.
  void Fly();

 private:
  void SetImages();
  void GiveBack() override;

  PROBLEM_TYPE problemType = PROBLEM_TYPE::none;
  Vec2 posBy;
};

}  // namespace pip
