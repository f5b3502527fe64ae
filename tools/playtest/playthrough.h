#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/careful_player.h"
#include "playtest/toddler.h"

namespace pip::playtest {

struct Report {
  std::string world;
  std::vector<std::string> healed;
  int figures = 0;
  int items = 0;
  std::string arrived;  // empty unless the world was played to its end
  int errors = 0;
  std::uint64_t hash = 0;
  std::string stuck;  // where and why, when it was not
  std::string benchFigures;

  bool Passed() const { return stuck.empty() && errors == 0; }
  std::string Json() const;
};

// One run of the game, with its players.
class Playthrough {
 public:
  explicit Playthrough(const Options& options);

  // Plays the options' world, from the first scene until the next world has been reached.
  Report Play() { return Play(options_.world); }
  // Goes on from wherever the game is.
  Report Play(GAME_LIST world);

  Session& GetSession() { return session_; }

 private:
  void Watch();
  void TakeTurns(const std::string& destination);
  std::string Whereabouts() const;

  Options options_;
  Session session_;
  Hand hand_;
  std::optional<Diary> diary_;
  std::optional<Toddler> toddler_;
  std::string scene_;
  bool carefulTurn_ = false;
  int milestones_ = 0;
  int stepsWithoutProgress_ = 0;
};

}  // namespace pip::playtest
