#pragma once

#include <string>
#include <vector>

#include "journey/level/animals_listener.h"

namespace pip::playtest {

// Watches a run and notes what has been achieved in the present visit to one world.
class Diary {
 public:
  explicit Diary(std::string world) : world_(std::move(world)) {}

  // After every step.
  void Watch();

  bool IsFinished(const AnimalsListener& meeting) const;
  bool WasSkipped(const AnimalsListener& meeting) const;
  // Every meeting and every picture of the world.
  bool IsComplete() const { return complete_; }
  // Grows with whatever brings the run on.
  int Milestones() const { return milestones_; }

  std::vector<std::string> healed;
  int figures = 0;
  int items = 0;

 private:
  void BeginVisit();
  void EndMeeting();

  std::string world_;
  std::string scene_;
  Ref<AnimalsListener> meeting_;
  std::vector<Ref<Component>> finished_;
  std::vector<Ref<Component>> skipped_;
  std::size_t meetings_ = 0;
  bool complete_ = false;
  int milestones_ = 0;
};

}  // namespace pip::playtest
