#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "journey/animals/animals_general.h"
#include "playtest/hand.h"
#include "support/engine_test.h"

namespace pip {

// One drop in a table of them: where a held thing is let go, whether it is taken there, and how often the
// false sound and voice are heard for it.
struct DropCase {
  const char* what;
  Vec2 place;
  bool taken;
  int falseHeard;
};

// A real world without its trains, in which the bat is set down right in front of one animal or star cloud.
class MeetingTest : public ::testing::Test {
 protected:
  MeetingTest();

  // Builds the scene, and runs until that animal's game has started.
  template <class Animal>
  Animal& Meet(const std::function<void()>& buildWorld) {
    Load(buildWorld);
    Animal& animal = *Find<Animal>();
    Approach(animal);
    return animal;
  }
  // The two halves of Meet.
  void Load(const std::function<void()>& buildWorld);
  void Approach(Component& met);
  // With the camera on him, as low as it goes.
  static void PutBatAt(Vec2 place);

  // For a second meeting: the bat keeps away until a skipped animal can be met again.
  void ComeBack();
  void PressSkip();
  // Until no voice is playing or waiting.
  void WaitForSilence();

  // The drag controller of the animal that was met.
  MovingObjectController& Drag() const;
  // Picks the object up, brings its pivot to that place and lets go.
  void Drop(const MovingObjectController& drag, SceneObject& object, Vec2 place);

  // The careful player plays until the condition holds, which may be in the middle of a gesture: the hand
  // stays as it is then. False when that takes more than the time given.
  bool PlayUntil(const std::function<bool()>& done, float seconds = 180);
  bool PlayToTheEnd();
  bool IsMeetingOver() const;
  // Moments of careful play, cut short by taps and drops anywhere below the corner buttons; then the careful
  // player finishes. False when even that cannot end the meeting.
  bool PlayLikeAToddler(std::uint32_t seed);

  // The names of the voices and sounds that have started since the bat came, or since Forget. One that
  // follows itself is listed once, and the bat's wings are left out.
  std::vector<std::string> Heard() const;
  // How often one of them has started, repeats included.
  int TimesHeard(std::string_view name) const;
  void Forget();

  // May be changed before Meet. The view is the narrowest that there is.
  playtest::Options options;
  bool withTrains = false;  // the bat then begins in his wagon
  std::unique_ptr<playtest::Session> session;
  std::unique_ptr<playtest::Hand> hand;

 private:
  void TearDown() override;
  std::vector<std::string> AllHeard() const;

  Ref<Component> met_;
  std::size_t forgotten_ = 0;
};

}  // namespace pip
