/*
 * Drives tweens on one scene object through a simulated clock and checks where they land and which
 * callbacks fire. Tests start tweens, advance time with Step or Run, then compare the object's
 * state and a string of letters that callbacks append to, so both the order and the absence of a
 * callback are visible. A tween started with neither a time nor a speed lasts one second, which is
 * 60 steps. A letter '!' marks a callback that must not run. The last test leaves the scene out
 * and compares easing curves with known values.
 */
#include "engine/tween.h"

#include "engine/clock.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class TweenTest : public EngineTest {
 protected:
  // The returned callback holds a pointer to the fixture, so it may run only while the test is
  // alive. Letters are appended in the order in which callbacks fire.
  Callback<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  // World x, not the offset from a parent: the reparenting test expects 40 here while the parent
  // stands at 100.
  float X() const { return object.Position().x; }

  SceneObject& object = NewObject("thing");
  std::string notes;
};

TEST_F(TweenTest, MoveAdvancesAtOnceWritesOnlyItsAxesAndLandsExactly) {
  // A distance of 0.7 at speed 0.7 gives one second, so the 1 + 58 + 1 steps below end on the very
  // last one. With no ease named, the curve is OutExpo.
  tween::MoveTo(object, {.x = 0.7f}, {.speed = 0.7f, .onStart = Note('s'), .onComplete = Note('c')});
  EXPECT_EQ(notes, "");
  Step();
  EXPECT_NEAR(X(), 0.7f * Eased(Ease::OutExpo, clocks::kStep), 1e-6);
  // Moves y and z while the tween is running. They must still be 5 and 6 at the end, since the
  // tween was given x alone.
  object.SetPosition(Vec3{X(), 5, 6});
  Step(58);
  EXPECT_EQ(notes, "s");
  Step();
  EXPECT_EQ(notes, "sc");
  EXPECT_EQ(object.Position(), Vec3(0.7f, 5, 6));
}

TEST_F(TweenTest, NothingToDoStillCompletesButOnlyInTheNextStep) {
  // The object already stands at x 0, so the speed gives a duration of zero; the scale below has a
  // negative time. Neither may complete inside the call, or a caller's callback would run before
  // the call returns.
  tween::MoveTo(object, {.x = 0}, {.speed = 200, .onComplete = Note('m')});
  tween::ScaleTo(object, {.x = 2}, {.time = -1, .onComplete = Note('s')});
  EXPECT_EQ(notes, "");
  Step();
  EXPECT_EQ(notes, "ms");
  EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, OnlyATweenOfTheSameKindReplacesAndOnlyWhenItBegins) {
  // Replaced by the move to 600, which begins without a delay, so its callback is dropped.
  tween::MoveTo(object, {.x = 900}, {.time = 0.1f, .onComplete = Note('!')});
  // Its delay keeps it from replacing anything yet. It takes over near step 61, when the move to
  // 600 has run its 1.01 seconds and may still report 'm'.
  tween::MoveTo(object, {.x = 0}, {.delay = 0.99f, .ease = Ease::Linear, .onComplete = Note('d')});
  tween::MoveTo(object, {.x = 600}, {.time = 1.01f, .onComplete = Note('m')});
  tween::ScaleTo(object, {.y = 2}, {.time = 0.2f, .onComplete = Note('s')});
  // The two value tweens run side by side and both complete, unlike two moves.
  tween::Value(object, 0, 1, Ease::Linear, nullptr, {.time = 0.3f, .onComplete = Note('v')});
  tween::Value(object, 0, 1, Ease::Linear, nullptr, {.time = 0.4f, .onComplete = Note('w')});
  Step(61);
  EXPECT_EQ(notes, "svwm");
  // The linear way back from 600 to 0 takes 60 steps of 10 units. One of them is done: 600 - 10 =
  // 590.
  EXPECT_NEAR(X(), 590, 0.01);
  Run(1);
  EXPECT_EQ(notes, "svwmd");
}

TEST_F(TweenTest, AMoveInItsLastStepLandsThoughAnEarlierCompletionStartsItsSuccessor) {
  const auto goBack = [this] {
    tween::MoveTo(object, {.x = 0}, {.ease = Ease::Linear, .onComplete = Note('b')});
  };
  // Scale and move both end at one second, and the scale was started first. Its callback starts a
  // new move in the very step in which the old one must still land on 60 and report 'm'.
  tween::ScaleTo(object, {.x = 2}, {.onComplete = goBack});
  tween::MoveTo(object, {.x = 60}, {.onComplete = Note('m')});
  Run(1);
  EXPECT_EQ(X(), 60);
  Run(1);
  EXPECT_EQ(notes, "mb");

  // Now the scale ends at half a second, so goBack replaces a move that is only halfway, and that
  // move's callback must not run.
  tween::ScaleTo(object, {.x = 1}, {.time = 0.5f, .onComplete = goBack});
  tween::MoveTo(object, {.x = 60}, {.onComplete = Note('!')});
  Run(2);
  EXPECT_EQ(notes, "mbb");
}

TEST_F(TweenTest, FromTweensJumpInsideTheCallEvenWhenDelayed) {
  tween::MoveFrom(object, {.x = -50}, {.delay = 1});
  // The start angle reads as 540 - 360 = 180, yet the tween keeps the full 540. Half of the linear
  // turn down to 0 is therefore 270; starting from 180 would give 90.
  tween::RotateFrom(object, 540, {.delay = 1, .ease = Ease::Linear});
  EXPECT_EQ(X(), -50);
  EXPECT_EQ(object.Rotation(), 180);
  Run(1.5f);
  EXPECT_NEAR(object.Rotation(), 270, 0.01);
  Run(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object.Rotation(), 0);
}

TEST_F(TweenTest, WorldMovesIgnoreTheParentsScaleAndSurviveReparenting) {
  SceneObject& parent = NewObject("parent", {100, 0, 0});
  parent.SetLocalScale({-0.25f, 0.25f, 1});
  tween::MoveTo(object, {.x = 40}, {});
  Run(0.5f);
  object.SetParent(parent);
  Run(0.5f);
  EXPECT_NEAR(X(), 40, 1e-3);

  // Starts at 40 and reaches 50 after one leg. Shifting the parent by 100 carries the object
  // along, and the way back takes off 10: 50 + 100 - 10 = 140. A tween that wrote absolute
  // positions would undo the parent's shift.
  tween::MoveBy(object, {.x = 10}, {.ease = Ease::Linear, .loop = Loop::PingPong});
  Run(1);
  EXPECT_NEAR(X(), 50, 1e-3);
  parent.SetPosition(Vec2{200, 0});
  Run(1);
  EXPECT_NEAR(X(), 140, 1e-3);
}

// A walker that paces to and fro by a fixed step must come back to its very spot, or it drifts off its ledge.
TEST_F(TweenTest, MovesByEndExactlyOnTheirStartPlusTheirAmount) {
  // The comparisons are exact on purpose. Adding up rounded steps could leave a small error on
  // each trip, and 16 trips from a start as large as 13125.5 would make it show.
  for (const Vec3 start : {Vec3{0, 0, 0}, {13125.5f, -355, -5.2f}, {-175.25f, 40.75f, 0.3f}}) {
    SCOPED_TRACE(start.x);
    object.SetPosition(start);
    const auto walk = [&](float step) {
      tween::MoveBy(object, {.x = step, .y = step / 4}, {.time = 1.8f, .ease = Ease::Linear});
      Run(2);
    };
    for (int trip = 0; trip < 16; ++trip) {
      walk(100);
      EXPECT_EQ(object.Position(), (start + Vec3{100, 25, 0}));
      walk(-100);
      EXPECT_EQ(object.Position(), start);
    }
  }
}

TEST_F(TweenTest, RotateToGoesTheShortestWayAndARepeatedTurnNeverJumps) {
  object.SetRotation(10);
  // From 10 to 330 the short way is 40 degrees backwards, one second at speed 40. After half of it
  // the angle is 10 - 20 = -10, read as 350.
  tween::RotateTo(object, 330, {.speed = 40, .ease = Ease::Linear});
  Run(0.5f);
  EXPECT_NEAR(object.Rotation(), 350, 0.01);
  // The amount counts full turns, so 0.25 is 90 degrees a round. Two rounds from 350 give 530,
  // read as 170; a loop that jumped back to its start would not add up.
  tween::RotateBy(object, 0.25f, {.ease = Ease::Linear, .loop = Loop::Repeat});
  Run(2);
  EXPECT_NEAR(object.Rotation(), 170, 0.01);
}

TEST_F(TweenTest, PathPassesThroughItsPoints) {
  const std::vector<Vec3> path{{0, 0, 0}, {110, 100, 0}, {220, -80, 0}};
  tween::MoveAlong(object, path, {.ease = Ease::Linear});
  // Half the time brings the object to the middle point, although the second stretch is longer in
  // a straight line (about 211 against 149).
  Run(0.5f);
  EXPECT_NEAR(Distance(object.Position(), path[1]), 0, 0.01);
  Run(0.5f);
  EXPECT_EQ(object.Position(), path[2]);
  EXPECT_NEAR(tween::PathLength({{0, 0, 0}, {30, 40, 0}, {60, 80, 0}}), 100, 0.01);
}

TEST_F(TweenTest, StoppingCoversDelayedTweensAndWorksInsideCallbacks) {
  SceneObject& other = NewObject("other");
  tween::MoveTo(other, {.x = 1}, {.name = "glow", .onComplete = Note('!')});
  tween::ScaleTo(other, {.x = 2}, {.onComplete = Note('k')});
  tween::RotateTo(object, 9, {.delay = 0.5f, .onComplete = Note('!')});
  const auto stop = [this] {
    tween::Stop(object);
    tween::StopNamedEverywhere("glow");
  };
  // With a time of 0 its first update is also its last. That update stops the object's tweens,
  // this one included, so its own completion must not follow. The unnamed scale of the other
  // object survives and reports 'k'.
  tween::MoveTo(object, {.x = 1}, {.time = 0, .onUpdate = stop, .onComplete = Note('!')});
  Run(2);
  EXPECT_EQ(notes, "k");
}

TEST_F(TweenTest, StoppingAKindSparesTheOthersAndDestructionSparesNone) {
  tween::Value(object, 0, 1, Ease::Linear, nullptr, {.time = 0.5f, .onComplete = Note('!')});
  tween::ScaleTo(object, {.x = 2}, {.time = 0.5f, .onComplete = Note('s')});
  tween::Stop(object, tween::Kind::Value);
  // Destroys the object in the step in which the rotation below would complete. Neither that
  // rotation nor the child's delayed move may call back afterwards.
  tween::MoveTo(object, {.x = 1}, {.onComplete = [this] { object.Destroy(); }});
  tween::RotateTo(object, 9, {.onComplete = Note('!')});
  tween::MoveTo(object.AddChild("child"), {.x = 1}, {.delay = 1, .onStart = Note('!')});
  Run(2);
  EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, PauseInactivityAndStoppedTimeEachHoldATween) {
  tween::MoveTo(object, {.x = 60}, {.ease = Ease::Linear});
  // Pausing holds the tweens that exist now; the scale started on the next line still runs.
  tween::Pause(object);
  tween::ScaleTo(object, {.x = 2}, {.time = 0.1f});
  Step(10);
  EXPECT_EQ(object.LocalScale().x, 2);
  tween::Resume(object);
  object.SetActive(false);
  Step(10);
  object.SetActive(true);
  clocks::SetTimeScale(0);
  tween::ScaleTo(object, {.x = 3}, {.time = 0.1f, .ignoreTimeScale = true});
  Step(10);
  EXPECT_EQ(object.LocalScale().x, 3);
  EXPECT_EQ(X(), 0);
  clocks::SetTimeScale(1);
  Step(10);
  // Three holds of ten steps cost the move nothing. Its first ten free steps cover 60 * 10 / 60 =
  // 10 units.
  EXPECT_NEAR(X(), 10, 1e-3);
}

TEST(Ease, HasItsKnownShape) {
  // A quarter of the way in, the curves are well apart. OutQuad, for one, gives 1 - 0.75 * 0.75 =
  // 0.4375, and InBack is below zero because it first swings backwards.
  const std::pair<Ease, float> atAQuarter[] = {{Ease::InSine, 0.0761f},    {Ease::OutSine, 0.3827f},
                                               {Ease::InOutSine, 0.1464f}, {Ease::OutQuad, 0.4375f},
                                               {Ease::OutQuart, 0.6836f},  {Ease::OutQuint, 0.7627f},
                                               {Ease::OutExpo, 0.8232f},   {Ease::InBack, -0.0641f},
                                               {Ease::OutBack, 0.8174f},   {Ease::OutElastic, 0.9116f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3) << int(ease);
}

}  // namespace
}  // namespace pip
