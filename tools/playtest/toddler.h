#pragma once

#include <cstdint>

#include "engine/random.h"
#include "playtest/hand.h"

namespace pip::playtest {

// A two-year-old who snatches the tablet at random moments. The seed decides what happens and when.
class Toddler {
 public:
  Toddler(Session& session, Hand& hand);

  bool WantsATurn() const;
  // Takes over the hand as it is, mid-gesture perhaps, and gives it back lifted.
  void TakeATurn();

 private:
  void Whim();
  void TapAndTapAgain();
  void Scribble();
  void Hold();
  void DropSomething();
  void UseSecondFinger();
  void PressCornerButton();
  void PressEscape();

  void Press(Vec2 world);
  void Tap(Vec2 world);
  void Sweep(Vec2 world);
  void Pause(int mostSteps);
  Vec2 Anywhere();
  Vec2 AnEdge();
  Vec2 Something();
  Vec2 Inside(const Rect& box);
  bool OneIn(int n) { return random_.Int(0, n) == 0; }
  void PlanNextTurn();

  Session& session_;
  Hand& hand_;
  RandomSource random_;  // its own, so that the game's draws are left alone
  float patience_;       // the longest wait between turns, in seconds
  int turnsLeft_;        // it tires in the end, or some runs never would
  int tripsHomeLeft_;
  std::int64_t nextTurn_ = 0;
  bool busy_ = false;
};

}  // namespace pip::playtest
