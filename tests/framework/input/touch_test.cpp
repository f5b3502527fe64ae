/*
 * Sends presses, moves and releases to touch listeners and compares the recorded event names, in
 * order, with what is expected. The first tests cover single items that listen for themselves, the
 * last two a watcher that tests a list of other objects and keeps those it touched. Listeners get
 * a name prefix where several share a scene, so the event text shows who answered.
 */
#include "engine/clock.h"
#include "framework/input/touchable_item.h"
#include "framework/input/touchable_object_controller.h"
#include "support/framework_test.h"

namespace pip {

namespace {

using enum touchType;
using Return = TouchableObjectController::TOUCH_OBJECT_RETURN;

constexpr Rect kSquare{-50, -50, 100, 100};
// Lies outside every shape these tests build, so a press or release here counts as outside.
constexpr Vec2 kElsewhere{-400, 0};

class TouchTest : public FrameworkTest {
 protected:
  // Adds a reader whose callbacks record their names. A reader given a name records only down and
  // up, so that misses by the many named readers do not clutter the expected text.
  template <class Reader>
  Reader& Listen(SceneObject& object, touchType type, const std::string& who = "") {
    auto& reader = object.Add<Reader>();
    reader.useTouchBy = type;
    reader.OnTouchDown = Note(who + "down");
    reader.OnTouchUp = Note(who + "up");
    if (!who.empty()) return reader;
    reader.OnTouchDownOutside = Note("down-outside");
    reader.OnTouchUpOutside = Note("up-outside");
    return reader;
  }
};

TEST_F(TouchTest, PressAndReleaseAreTestedApartWithMouseAndFinger) {
  Listen<touchableItem>(NewSquare(), touchTestBy_mesh);
  for (const bool finger : {false, true}) {
    byFinger = finger;
    Press({});
    MoveTo({10, 0});
    Release(kElsewhere);
    Press(kElsewhere);
    Release({});
    Step();
    EXPECT_EQ(TakeEvents(), "down up-outside down-outside up") << finger;
  }
}

TEST_F(TouchTest, ASecondFingerRaisesNothing) {
  Listen<touchableItem>(NewSquare(), touchTestBy_mesh);
  byFinger = true;
  Press({});
  // Finger 2 goes down and up while the first finger still holds, and neither event may reach the
  // item.
  for (const auto kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) {
    platform->Send({.kind = kind, .finger = 2});
    Step();
  }
  EXPECT_EQ(events, "down");
}

TEST_F(TouchTest, EachTestHitsOnlyItsOwnKindOfShape) {
  SceneObject& parent = NewObject("parent");
  Dress(parent.AddChild("picture")).Object().Add<BoxCollider>(kSquare);
  Listen<touchableItem>(parent, touchTestBy_mesh, "sprite-");
  // The sprite and the collider belong to the child, not to the parent that listens. Only the mesh
  // reader answers through the child; these four must stay silent.
  for (const auto type :
       {touchTestBy_none, touchTestBy_exSprite, touchTestBy_collider, touchTestBy_skinnedmesh}) {
    Listen<touchableItem>(parent, type, "wrong-");
  }
  Listen<touchableItem>(NewPuppet().Object(), touchTestBy_skinnedmesh, "puppet-");
  Listen<touchableItem>(NewObject("solid").Add<SolidBox>(kSquare).Object(), touchTestBy_collider, "solid-");
  Press({});
  EXPECT_EQ(events, "sprite-down puppet-down solid-down");
}

TEST_F(TouchTest, AColliderInFrontTakesTheTouchUnlessTimeIsStopped) {
  Listen<touchableItem>(NewObject("back").Add<BoxCollider>(kSquare).Object(), touchTestBy_collider, "back-");
  Listen<touchableItem>(NewObject("front", {0, 0, -1}).Add<BoxCollider>(kSquare).Object(),
                        touchTestBy_collider, "front-");
  Press({});
  // At time scale 0 the front collider no longer shields the one behind, so the release reaches
  // both, the back one first.
  clocks::SetTimeScale(0);
  Release({});
  EXPECT_EQ(events, "front-down back-up front-up");
}

TEST_F(TouchTest, AWatcherKeepsAllTheFrontOrTheNearest) {
  auto& watcher = Listen<TouchableObjectController>(NewObject("watcher"), touchTestBy_mesh);
  // All four squares contain the tap at (15, 5). "b" and "c" tie for the front at z -1 and the one
  // added first wins; "d" is nearest, its centre 5 units away in x against 25 for "c".
  const std::pair<const char*, Vec3> squares[] = {
      {"a", {-30, 0, 0}}, {"b", {-20, 0, -1}}, {"c", {-10, 0, -1}}, {"d", {10, 0, 0}}};
  for (const auto& [name, position] : squares) {
    SceneObject& square = NewSquare(position);
    square.name = name;
    watcher.AddWatchObject(square);
  }
  const std::pair<Return, const char*> cases[] = {
      {Return::all, "abcd"}, {Return::z_order_front, "b"}, {Return::distance_min, "d"}};
  for (const auto& [mode, expected] : cases) {
    watcher.touchObjectReturn = mode;
    Tap({15, 5});
    std::string names;
    for (const auto& entry : watcher.List_touched_objects()) names += entry.selfObj->name;
    EXPECT_EQ(names, expected);
    EXPECT_THAT(watcher.List_touched_objects().at(0).pointTouchDown, IsAt(15, 5));
  }
  // Drops the events of the three taps, so the check below sees one press and release alone.
  TakeEvents();
  Press({});
  Release(kElsewhere);
  EXPECT_EQ(events, "down up-outside");
  EXPECT_EQ(watcher.FirstTouched(), nullptr);
}

TEST_F(TouchTest, AWatcherPassesOverWhatIsGoneOffOrOfTheWrongShape) {
  auto& watcher = Listen<TouchableObjectController>(NewObject("watcher"), touchTestBy_collider);
  SceneObject& gone = NewSquare();
  SceneObject& off = NewSquare();
  watcher.AddWatchObject(gone, touchTestBy_mesh);
  watcher.AddWatchObject(off, touchTestBy_mesh);
  // A BoxCollider does not satisfy this watcher's collider test, although it does for an item that
  // listens for itself; the watcher needs a SolidBox.
  watcher.AddWatchObject(NewObject("flat").Add<BoxCollider>(kSquare).Object());
  gone.Destroy();
  off.SetActive(false);
  auto& solid = NewObject("solid").Add<SolidBox>(kSquare);
  // Two adds and one removal leave one entry: duplicates are kept, and a removal takes out a
  // single one.
  for (int i = 0; i < 2; ++i) watcher.AddWatchObject(solid.Object(), solid);
  watcher.RemoveWatchObject(solid.Object());
  Step();
  Press({});
  ASSERT_EQ(watcher.List_touched_objects().size(), 1u);
  EXPECT_EQ(watcher.List_touched_objects().front().SelfComponent<SolidBox>(), &solid);
}

}  // namespace

}  // namespace pip
