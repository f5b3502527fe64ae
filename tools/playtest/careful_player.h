#pragma once

#include "playtest/diary.h"
#include "playtest/hand.h"

namespace pip::playtest {

// Plays one world to its end, from wherever the game is. It looks at the stage before every gesture and
// follows no script.
class CarefulPlayer {
 public:
  CarefulPlayer(Hand& hand, const Diary& diary, const Options& options)
      : hand_(hand), diary_(diary), options_(options) {}

  // One gesture, or a short wait.
  void Act();

 private:
  void ClosePopUp();
  void ChooseWorld();
  void PlayWorld();
  void Meet(AnimalsListener& meeting);
  void Roam();
  void FlyToMeeting(AnimalsListener& meeting);
  void Collect(SceneObject& picture);

  Hand& hand_;
  const Diary& diary_;
  const Options& options_;
};

}  // namespace pip::playtest
