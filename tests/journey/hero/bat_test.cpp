/*
 * Steers the bat with a finger and checks his flight, the tutorial hand, his faces and his clothes
 * for each world. Flying tests first bring him to free roaming through EnterAndRoam, since the
 * start of a level is not his to steer. Distances are worked out from steps of a sixtieth of a
 * second.
 */
#include "framework/audio/play.h"
#include "support/level_test.h"

namespace pip {
namespace {

using BatTest = LevelTest;

TEST_F(BatTest, FollowsTheFingersMovementAtALimitedSpeedAndTurnsWithIt) {
  EnterAndRoam();
  const Vec2 start = BatPlace();
  const Vec2 finger = View().Centre();
  Press(finger);
  MoveTo(finger - Vec2{3, 4});
  // The move is 5 units long, below the limit of 500 / 60, about 8.3 a step, so he follows it in
  // full.
  EXPECT_NEAR(Distance(BatPlace(), start - Vec2{3, 4}), 0, 0.01);
  EXPECT_LT(TheBat().Object().LocalScale().x, 0);
  MoveTo(finger - Vec2{33, 4});
  Run(1);
  // Of the next 30 units he covers only about 8.3. The finger then rests, and the remainder is not
  // made up during the following second.
  EXPECT_NEAR(BatPlace().x, start.x - 3 - 500 / 60.f, 0.01);
  EXPECT_EQ(View().Centre(), finger);
}

TEST_F(BatTest, AFingerAtTheEdgeCarriesHimToTheBorderAndNoFurther) {
  EnterAndRoam();
  Press({View().Left() + 10, View().Top() - 200});
  MoveTo({View().Left() + 10, View().Top() - 10});
  Run(12);
  EXPECT_NEAR(View().Left(), TheLevel().batPointLeft->Position().x, 0.01);
  EXPECT_NEAR(View().Top(), TheLevel().batPointTop->Position().y, 0.01);
  const Vec2 size = TheBat().selfAnim->Bounds().Size();
  EXPECT_NEAR(BatPlace().x - size.x / 2, View().Left() + 50, 30);
}

TEST_F(BatTest, TheHandAppearsAfterFourIdleSecondsAndGoesAtATouch) {
  EnterAndRoam();
  const SceneObject& hand = TheBat().script_Bat_Tutorial->Object();
  Run(3);
  Tap(View().Centre());
  Run(3.9f);
  // The tap after three seconds started the count anew: 6.9 seconds have passed in all, but only
  // 3.9 since the touch.
  EXPECT_FALSE(hand.IsActive());
  Run(0.2f);
  ASSERT_TRUE(hand.IsActive());
  const float from = hand.LocalPosition().x;
  Run(2.5f);
  EXPECT_EQ(hand.LocalPosition().x, from + 1050);
  EXPECT_TRUE(RunUntil([] { return IsVoicePlaying(VOICE_TYPE::TUTORIAL_HAND); }));
  Press(View().Centre());
  Run(10);
  EXPECT_FALSE(hand.IsActive());
}

TEST_F(BatTest, AFaceAskedForDuringATrickShowsWhenItEnds) {
  Enter();
  const Skeleton& skeleton = *TheBat().selfAnim;
  Tap(View().Centre());
  BatAnimation().FaceSad();
  Run(0.5f);
  EXPECT_EQ(skeleton.Progress("FaceSad"), 0);
  Run(2);
  EXPECT_EQ(skeleton.Progress("FaceSad"), 1);
}

TEST_F(BatTest, WearsGlassesAtTheSeaAndACapInWinter) {
  for (const GAME_LIST world : {GAME_LIST::Afrika, GAME_LIST::Sea, GAME_LIST::Winter}) {
    Enter(world);
    Run(1);
    EXPECT_EQ(TheBat().selfAnim->FindBone("Glass")->shown, world == GAME_LIST::Sea);
    EXPECT_EQ(TheBat().selfAnim->FindBone("Cap")->shown, world == GAME_LIST::Winter);
  }
}

}  // namespace
}  // namespace pip
