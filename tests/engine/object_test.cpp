/*
 * Pins down the life of scene objects and components: creation, start, messages, delayed calls,
 * routines, scene changes and destruction, along with transforms and random numbers. Probes write
 * their callbacks into one shared list, so a test can compare the order across several objects.
 * Immediate effects are checked before a Step and deferred ones after it, which makes the place of
 * each Step part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace pip {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

Lines events;
// Hands over the lines so far and empties the list, so that the next check sees new ones alone.
Lines TakeEvents() { return std::exchange(events, {}); }

class Probe : public Component {
 public:
  std::function<void()> onCreate = [] {};
  std::function<void()> onStart = [] {};
  int steps = 0;

  void Ring() { Note("ring"); }
  void Knock() { Note("knock"); }
  void Note(std::string_view what) { events.push_back(Object().name + " " + std::string(what)); }

 private:
  void OnCreate() override { Note("create"), onCreate(); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"), onStart(); }
  void OnStep() override { ++steps; }
  void OnMessage(std::string_view message) override { Note(message); }
  void OnDestroy() override { Note("destroy"); }
};

class ObjectTest : public EngineTest {
 protected:
  // Steps once so that creation and start are over, then drops their lines; a test begins with a
  // probe that is already running.
  Probe& Started(const std::string& name) {
    Probe& probe = NewObject(name).Add<Probe>();
    Step();
    events.clear();
    return probe;
  }
};

TEST_F(ObjectTest, TemplateIsWholeBeforeCreationAndStartsLaterParentsFirst) {
  Probe& root = Instantiate<Probe>([](SceneObject& object) {
    object.name = "root";
    // The root's own Probe is added after this child, yet the child's creation must find it:
    // creation waits until the whole template is built. That is also why onCreate can still be set
    // after Add.
    object.AddChild("child").Add<Probe>().onCreate = [&object] { EXPECT_TRUE(object.Get<Probe>()); };
    object.Add<Probe>().onStart = [] { NewObject("late").Add<Probe>(); };
  });
  EXPECT_THAT(TakeEvents(), ElementsAre("child create", "child enable", "root create", "root enable"));
  Step();
  // Children are created before their parents but started after them. An object made during a
  // start is created and enabled on the spot, and its own start still falls in the same step.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("root start", "late create", "late enable", "child start", "late start"));
  EXPECT_EQ(root.steps, 1);
}

TEST_F(ObjectTest, InactiveObjectWaitsForEachStepOfItsLife) {
  SceneObject& object = Instantiate([](SceneObject& root) {
    root.AddChild("a").Add<Probe>();
    root.SetActive(false);
  });
  Step();
  EXPECT_THAT(events, IsEmpty());
  object.SetActive(true);
  // Active for a moment without a step: that is enough for creation and enabling, while the start
  // waits for a step that finds the object active. Creation is not repeated later, but enabling
  // is.
  object.SetActive(false);
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable"));
  object.SetActive(true);
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("a enable", "a start"));
}

TEST_F(ObjectTest, InspectingATemplateRunsNothingAndLeavesNothing) {
  Inspect([](SceneObject& root) { root.Add<Probe>(); },
          [](SceneObject& root) { EXPECT_TRUE(root.Get<Probe>()); });
  Step();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(Find<Probe>(Search::WithInactive));
}

TEST_F(ObjectTest, DestructionShowsAtOnceAndTakesEverythingAlong) {
  const Ref<Probe> probe = Started("a");
  const Ref<Probe> copy = probe;
  const Ref<SceneObject> child = probe->Object().AddChild("child");
  const Callback<> ring = probe->Call(&Probe::Ring);
  probe->Invoke(&Probe::Ring, 0);
  int resumed = 0;
  // The condition is never true, so this routine would go on for ever. It runs once at the call
  // itself, and the count of 1 further down shows that destruction ended it.
  probe->StartRoutine([&resumed] { return ++resumed < 0; });

  probe->Object().Destroy();
  // A second Destroy is harmless: the list holds a single destroy line.
  probe->Object().Destroy();
  EXPECT_FALSE(probe || child || ring);
  ring();
  Step(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("a destroy"));
  EXPECT_EQ(resumed, 1);

  // A new probe may land in the memory of the old one; the dead reference must neither come alive
  // again nor equal the newcomer.
  const Ref<Probe> heir = Started("heir");
  EXPECT_FALSE(probe);
  EXPECT_TRUE(probe == copy && probe != heir);
  EXPECT_DEATH(probe->Ring(), "");
}

TEST_F(ObjectTest, HandlerMayClearItsOwnEvent) {
  Callback<> event;
  // Clearing the event inside its handler must not destroy the captured word before it is read. A
  // hundred characters are too long to be stored within the string object itself, so memory
  // checkers can notice a word freed too early.
  event = [&event, word = std::string(100, 'x')] {
    event = nullptr;
    events.push_back(word);
  };
  event();
  event();
  EXPECT_THAT(events, ElementsAre(std::string(100, 'x')));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseUnderAMirroredParent) {
  SceneObject& parent = NewObject("parent", {100, 50, -8});
  parent.SetLocalScale({-0.25f, 0.25f, 1});
  parent.SetRotation(90);
  SceneObject& child = NewObject("child", {10, 20, -3});
  child.SetRotation(-30);
  child.SetParent(parent);
  // An object cannot be its own parent, nor the child of its child; both calls are ignored.
  child.SetParent(child);
  parent.SetParent(child);

  EXPECT_EQ(child.Parent(), &parent);
  EXPECT_FALSE(parent.Parent());
  EXPECT_NEAR(Distance(child.Position(), {10, 20, -3}), 0, 1e-3);
  EXPECT_NEAR(child.Rotation(), 330, 1e-3);
  EXPECT_EQ(child.WorldScale(), Vec3(1, 1, 1));
  // Angle and scale are checked above one by one; the axis shows that together they do not leave
  // the child mirrored.
  EXPECT_NEAR(Distance(child.LocalToWorld().xAxis, Affine::From({}, -30, {1, 1}).xAxis), 0, 1e-4);
  // The depth is relative to the parent: -3 - (-8) = 5.
  EXPECT_EQ(child.LocalPosition().z, 5);

  parent.SetLocalScale({});
  child.SetPosition(Vec2{1, 2});
  child.SetParent(nullptr);
  child.SetParent(parent);
  // Going back under a parent scaled to nothing must not divide by zero. One infinite or undefined
  // part would spoil the whole sum.
  EXPECT_TRUE(std::isfinite(Length(child.LocalPosition()) + Length(child.LocalScale())));
}

TEST_F(ObjectTest, TurningAboutAPointCarriesTheObjectRoundWholeUnderAnyParent) {
  SceneObject& mirrored = NewObject("mirrored", {-40, 30, 0});
  mirrored.SetLocalScale({-0.5f, 0.5f, 1});
  mirrored.SetRotation(25);
  for (SceneObject* parent : {static_cast<SceneObject*>(nullptr), &mirrored}) {
    SCOPED_TRACE(parent ? "under a mirrored parent" : "at the root");
    SceneObject& cub = NewObject("cub", {110, 0, -4});
    cub.SetParent(parent);
    cub.SetRotation(10);
    SceneObject& ear = cub.AddChild("ear");
    ear.SetPosition(Vec2{110, 20});

    // The cub lies 10 to the right of the pivot and ends 10 above it. The ear's offset (10, 20)
    // turns into (-20, 10), hence (80, 10).
    cub.RotateAround({100, 0}, 90);
    EXPECT_NEAR(Distance(cub.Position(), {100, 10, -4}), 0, 1e-3);
    EXPECT_NEAR(cub.Rotation(), 100, 1e-3);
    EXPECT_NEAR(Distance(ear.Position().xy(), {80, 10}), 0, 1e-3);

    // A full turn and a quarter backwards undoes the quarter turn, so angles beyond 360 degrees
    // must work as well.
    cub.RotateAround({100, 0}, -450);
    EXPECT_NEAR(Distance(cub.Position(), {110, 0, -4}), 0, 1e-3);
    EXPECT_NEAR(cub.Rotation(), 10, 1e-3);
  }
}

TEST_F(ObjectTest, InvocationsKeepOrderAreNotMergedAndCancelByMethod) {
  Probe& a = Started("a");
  Probe& b = Started("b");
  b.Invoke(&Probe::Ring, 0.6f);
  a.Invoke(&Probe::Knock, 0.6f);
  a.Invoke(&Probe::Ring, 0.1f);
  b.Invoke(&Probe::Ring, 0.6f);
  a.Invoke(&Probe::Ring, 0.6f);
  // Cancels both of a's rings, whatever their delay, but neither its knock nor the rings of b.
  a.CancelInvoke(&Probe::Ring);
  b.Object().SetActive(false);
  // At 60 steps a second, 0.6 seconds are 36 steps: nothing may happen in the first 35. Calls due
  // together then run in the order they were asked for, even on the inactive b.
  Step(35);
  EXPECT_THAT(events, IsEmpty());
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("b ring", "a knock", "b ring"));

  a.InvokeRepeating(&Probe::Ring, 0, 0.5f);
  EXPECT_THAT(events, IsEmpty());
  Step();
  EXPECT_EQ(events.size(), 1u);
  // The first ring came with the step above; 1.2 seconds hold two more, at 0.5 and 1.0.
  Run(1.2f);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(ObjectTest, StoppedTimeHoldsInvocationsButNotRoutinesOrRealTime) {
  Probe& probe = Started("a");
  int resumed = 0;
  clocks::SetTimeScale(0);
  probe.Invoke(&Probe::Ring, 0);
  probe.StartRoutine([&] { return ++resumed == 3; });
  EXPECT_EQ(resumed, 1);
  // With the step inside Started this makes 60 steps, or one second of real time, while fixed time
  // stays at the one step taken before the stop.
  Step(59);
  EXPECT_EQ(resumed, 3);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FLOAT_EQ(clocks::RealTime(), 1);
  EXPECT_FLOAT_EQ(clocks::FixedTime(), clocks::kStep);
  clocks::SetTimeScale(1);
  Step();
  EXPECT_THAT(events, ElementsAre("a ring"));
}

TEST_F(ObjectTest, SceneChangeSparesOnlyKeptObjectsAndAHeldLoadWaits) {
  scenes::Register("Next", [] { NewObject("new").Add<Probe>(); });
  Started("old");
  Probe& kept = Started("kept");
  kept.Object().KeepAcrossScenes();
  Camera::Main().Object().SetPosition(Vec2{500, 0});

  const auto load = scenes::LoadHeldBack("Next");
  Run(1);
  // A load held back waits at 0.9 and leaves the old scene alone until activation is allowed.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_THAT(events, IsEmpty());
  load->allowActivation = true;
  Step();
  kept.Object().SendMessage("hello");
  EXPECT_THAT(events, ElementsAre("old destroy", "new create", "new enable", "new start", "kept hello"));
  EXPECT_EQ(Camera::Main().Position(), Vec3(0, 0, -100));
  EXPECT_EQ(clocks::SinceSceneLoad(), 0);

  // An unknown scene is reported, and the current one stays.
  scenes::Load("Nowhere");
  Step();
  EXPECT_EQ(scenes::Current(), "Next");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ObjectTest, RandomNumbersFollowTheSeedAndLeaveOutTheWholeMaximum) {
  const auto draws = [this](std::uint32_t seed) {
    // Starting afresh with the seed makes each sequence independent of earlier draws, so the calls
    // may come in any order.
    Restart(seed);
    std::vector<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.push_back(RandomInt(-1, 2));
    return drawn;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
  const auto drawn = draws(7);
  EXPECT_EQ(std::ranges::min(drawn), -1);
  EXPECT_EQ(std::ranges::max(drawn), 1);
}

}  // namespace
}  // namespace pip
