/*
 * Follows a level from entry through a meeting to the way out and checks that its parts agree on
 * who is in charge: the bat, the camera, the music, the skip button and the exits. A recording
 * animal writes down what it is told, in order, so a repeated or stray call shows up as an extra
 * word in its text. Meetings are reached by flying, and tests wait for the bat to become active
 * again before they go on, since he cannot be steered until then.
 */
#include "framework/audio/play.h"
#include "framework/boot/loading_general.h"
#include "journey/animals/patient.h"
#include "journey/level/animals_listener.h"
#include "support/level_test.h"

namespace pip {
namespace {

using LevelFlowTest = LevelTest;

// Some animals lose their puppet before their meeting is over.
struct PuppetLosingPatient : Patient<AnimalsGeneral> {
  PuppetLosingPatient()
      : Patient({VOICE_TYPE::AFRICA_FIND_ZEBRA, VOICE_TYPE::AFRICA_PROBLEM_ZEBRA,
                 VOICE_TYPE::AFRICA_HELP_ZEBRA, SOUND_TYPE::ANIMAL_SAD_ZEBRA,
                 SOUND_TYPE::ANIMAL_HAPPY_ZEBRA}) {}
  void BeginTreatment() override { begun = true; }
  // Tells whether the tap reached the treatment, as this patient does nothing else when it begins.
  bool begun = false;
};

TEST_F(LevelFlowTest, AMeetingHoldsTheBatChangesTheMusicAndHappensOnce) {
  EnterAndRoam();
  Meet();
  const auto& listener = *TheBat().script_AnimalsListener;
  EXPECT_EQ(animal->heard, "sound start ");
  EXPECT_EQ(View().Centre().x, listener.camPointPositionGO->Position().x);
  EXPECT_EQ(BatPlace(), listener.batPointPositionGO->Position().xy());
  EXPECT_FALSE(IsMusicPlaying());
  Run(1.1f);
  EXPECT_TRUE(IsMusicPlaying(MUSIC_TYPE::AFRICA_QUEST));

  animal->OnLevelComplete();
  ASSERT_TRUE(RunUntil([] { return TheBat().IsActive(); }));
  Run(1.1f);
  EXPECT_TRUE(IsMusicPlaying(MUSIC_TYPE::AFRICA));
  EXPECT_FALSE(IsMusicPlaying(MUSIC_TYPE::AFRICA_QUEST));

  Tap(animal->selfAnim->Bounds().Centre() - Vec2{100, -100});
  EXPECT_TRUE(IsVoicePlaying(VOICE_TYPE::AFRICA_ZEBRA));
  // Leaves the finished animal, lets time pass and flies past it again. That would bring back a
  // skipped meeting, but a completed one must stay silent.
  FlyUntil(-1, [] { return BatPlace().x < 1000; });
  Run(20);
  FlyUntil(1, [] { return BatPlace().x > 5000; });
  EXPECT_EQ(animal->heard, "sound start ");
}

TEST_F(LevelFlowTest, ASkippedMeetingComesBackOnlyAfterTimeAndDistance) {
  EnterAndRoam();
  const Collider& trigger = *TheLevel().list_Animals[0]->selfCollider;
  // Meets the two conditions in either order. Lingering 20 seconds is not enough until he has
  // flown off, and flying off at once is not enough until 15 more seconds have passed.
  for (const bool lingers : {true, false}) {
    Meet();
    Tap(SkipButton());
    ASSERT_TRUE(RunUntil([] { return TheBat().IsActive(); }));
    if (lingers) Run(20);
    EXPECT_FALSE(trigger.enabled);
    FlyUntil(-1, [&] { return BatPlace().x < trigger.Bounds().Left() - View().width / 2 - 20; });
    EXPECT_EQ(trigger.enabled, lingers);
    Run(15);
    EXPECT_TRUE(trigger.enabled);
  }
  EXPECT_EQ(animal->heard, "sound start skip sound start skip ");
}

TEST_F(LevelFlowTest, APatientWithoutItsPuppetCanStillBeSkippedOrBegun) {
  for (const bool skips : {true, false}) {
    Restart();
    buildAnimal = [](SceneObject& root) {
      DressAnimal<AnimalsAnimationGeneral>(root.Add<PuppetLosingPatient>(), ANIMAL_TYPE::AFRICA_ZEBRA,
                                           Drawing::Get("elephant"));
    };
    EnterAndRoam();
    ASSERT_TRUE(FlyUntil(1, [] { return !TheBat().IsActive(); }));
    // The meeting now waits for a touch on the bat. The puppet is taken away only here, so that
    // the tap below has to cope without it.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TheBat().OnMouseTouchDown); }));
    Run(1);
    const Ref<PuppetLosingPatient> patient = Find<PuppetLosingPatient>();
    patient->selfAnim->Object().Destroy();
    Tap(skips ? SkipButton() : BatPlace());
    Run(1);
    EXPECT_EQ(patient->isQuestSkip, skips);
    EXPECT_EQ(patient->begun, !skips);
    EXPECT_FALSE(TheBat().OnMouseTouchDown);
  }
}

TEST_F(LevelFlowTest, TheSkipButtonIsOutOfSightUntilAMeeting) {
  Enter();
  const Sprite& skip = *TheLevel().buttonSkip->selfSprite;
  float lowest = skip.Bounds().Bottom() - View().Top();
  // The condition is also used to measure: each time it is asked it keeps the smallest gap between
  // the button and the view's top, so even a brief peep into view makes it negative.
  ASSERT_TRUE(RunUntil([&] {
    lowest = std::min(lowest, skip.Bounds().Bottom() - View().Top());
    return TheBat().IsActive();
  }));
  EXPECT_GE(lowest, 0);
  EXPECT_TRUE(TheLevel().buttonSkip->isDisable);

  Meet();
  EXPECT_TRUE(View().Contains(skip.Bounds().Centre()));
  EXPECT_FALSE(TheLevel().buttonSkip->isDisable);
}

TEST_F(LevelFlowTest, APressOnSkipThatEndsAfterItWasHiddenSkipsNothing) {
  EnterAndRoam();
  Meet();
  Press(SkipButton());
  // Hiding between press and release must cancel the press, or the release would still skip the
  // meeting.
  TheLevel().buttonSkip->Hide();
  Release(SkipButton());
  EXPECT_EQ(animal->heard, "sound start ");
  EXPECT_TRUE(TheBat().script_AnimalsListener);
}

TEST_F(LevelFlowTest, NoMusicBeginsWhileTheScreenDarkens) {
  for (const bool cameraReturns : {false, true}) {
    Restart();
    AllowSoundsAndVoices(true);
    EnterAndRoam();
    // Without this the player would go with the scene, and the silence checked below would say
    // nothing.
    AudioController::instance->Object().KeepAcrossScenes();
    Meet();
    if (cameraReturns) {
      animal->OnLevelComplete();
      // Stops while the camera is still on its way back, within 60 units of the bat. The other
      // round leaves 0.7 seconds into the meeting, when the change of music is still under way.
      RunUntil([] { return Distance(View().Centre(), BatPlace()) < 60; });
    } else {
      Run(0.7f);
    }
    Tap(MenuButton());
    Run(3);
    EXPECT_EQ(Loading_General::GameToLoad(), GAME_LIST::MainMenu);
    EXPECT_FALSE(IsMusicPlaying()) << cameraReturns;
  }
}

TEST_F(LevelFlowTest, TheFirstWayOutWins) {
  Enter(GAME_LIST::Sea);
  Run(1);
  Tap(MenuButton());
  TheLevel().LoadNextLevel();
  Run(1);
  EXPECT_EQ(Loading_General::GameToLoad(), GAME_LIST::MainMenu);

  Enter(GAME_LIST::Sea);
  Run(1);
  // The menu button acts on release, so here the next level is asked for first and the late
  // release must not replace it.
  Press(MenuButton());
  TheLevel().LoadNextLevel();
  Release(MenuButton());
  Run(1);
  EXPECT_EQ(Loading_General::GameToLoad(), GAME_LIST::Autumn);
}

}  // namespace
}  // namespace pip
