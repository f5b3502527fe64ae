/*
 * Follows the bat's train rides: arriving in a level, being let out by a tap or by waiting, and
 * being carried off to the next level. Each test runs the scene for set times or until a state is
 * reached, and reads the bat's parent, his active state and the voices playing.
 */
#include "engine/clock.h"
#include "framework/audio/play.h"
#include "framework/boot/loading_general.h"
#include "journey/level/animals_listener.h"
#include "journey/train/train_controller.h"
#include "journey/train/train_smoke.h"
#include "support/level_test.h"

namespace pip {
namespace {

using TrainTest = LevelTest;

// A riding bat hangs under another object and has no parent once let out. He may become active
// only later, so tests wait for the two separately.
bool IsSeated() { return TheBat().Object().Parent() != nullptr; }

TEST_F(TrainTest, LetsTheBatOutAtATapOnceItHasStoppedAndDrivesOffEmpty) {
  Enter();
  Run(3.9f);
  // This tap comes before the stop and is not remembered: half a second later he still sits.
  Tap(View().Centre());
  Run(0.5f);
  EXPECT_TRUE(IsSeated());
  EXPECT_EQ(std::ranges::count_if(
                AudioController::instance->Entries(),
                [](const auto& entry) { return entry->selfSoundType == SOUND_TYPE::TRAIN_WHISTLE; }),
            1);
  const SceneObject& wagon = TheLevel().list_Trains[0]->script_TrainVagoon->Object();
  // Copied while the wagon stands, as it has moved on by the time the bat's place is checked.
  const Vec2 stop = wagon.Position().xy();
  Tap(View().Centre());
  ASSERT_TRUE(RunUntil([] { return TheBat().IsActive(); }, 4));
  EXPECT_EQ(TheBat().Object().Position(), Vec3(stop + Vec2{1100, 500}, -8));
  EXPECT_TRUE(IsVoicePlaying(VOICE_TYPE::AFRICA_PROBLEM_AFRICA_2));
  Run(6);
  EXPECT_LT(wagon.Get<Sprite>()->Bounds().Right(), TheLevel().batPointLeft->Position().x);
  // Two trains have smoked three times, with the few puffs that are in the air at once.
  EXPECT_LE(FindAll<TrainSmoke>(Search::WithInactive).size(), 8u);
  // This search leaves out inactive puffs, which the one above counts.
  EXPECT_TRUE(FindAll<TrainSmoke>().empty());
}

TEST_F(TrainTest, LetsHimOutUnaskedFiveSecondsAfterTheGreeting) {
  Enter(GAME_LIST::Autumn);
  ASSERT_TRUE(RunUntil([] { return !IsSeated(); }));
  // A greeting of 3 seconds would put this at 12.075.
  EXPECT_NEAR(clocks::SinceSceneLoad(), 4.075f + VoiceLength(VOICE_TYPE::AUTUMN_PROBLEM_AUTUMN) + 5, 0.1);
  ASSERT_TRUE(RunUntil([] { return TheBat().IsActive(); }));
  EXPECT_FALSE(IsVoicePlaying());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrainTest, CannotBeFlownOverAndTakesHimFromWinterToAfrica) {
  EnterAndRoam(GAME_LIST::Winter);
  // Keeps the first animal from meeting the bat on his way to the train.
  TheLevel().list_Animals[0]->selfCollider->enabled = false;
  // Set to another game first, so that Afrika at the end can only come from the ride.
  Loading_General::SetGameToLoad(GAME_LIST::MainMenu);
  Press({View().Right() - 10, View().Top() - 200});
  MoveTo({View().Right() - 10, View().Top() - 10});
  ASSERT_TRUE(RunUntil(IsSeated, 60));
  EXPECT_TRUE(IsVoicePlaying(VOICE_TYPE::TRAIN_1));
  Run(2.1f);
  EXPECT_TRUE(IsVoicePlaying(VOICE_TYPE::TRAIN_2));
  EXPECT_TRUE(View().Contains(BatPlace()));
  EXPECT_GT(TheBat().Object().WorldScale().x, 0);
  ASSERT_TRUE(RunUntil([] { return scenes::Current() == kLoadingScene; }, 8));
  EXPECT_EQ(Loading_General::GameToLoad(), GAME_LIST::Afrika);
}

}  // namespace
}  // namespace pip
