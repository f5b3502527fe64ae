
/*
 * Drives a drag controller with finger or mouse input and checks where the grabbed object ends up
 * and which callbacks ran. Objects must be listed before a press can pick them, and a grab lasts
 * until SetMovingObjectNull, not until the release. Later tests cover pauses, grabs and moves made
 * from code, a hook that rewrites positions, and the size measurement that the glide relies on.
 */
#include "engine/collider.h"
#include "framework/motion/moving_object_controller.h"
#include "support/framework_test.h"

namespace pip {

namespace {

constexpr Vec2 kNowhere{-500, -300};

class DragTest : public FrameworkTest {
 protected:
  // Each callback records a short word, so a whole gesture reads as one line. The drag member is
  // initialised before this body runs, which is why it can be used here.
  DragTest() {
    byFinger = true;
    drag.touchType = MOVE_TOUCH_TYPE::touchTestBy_mesh;
    drag.OnMouseDownUpdate = Note("step");
    drag.OnMouseMove = Note("move");
    drag.OnMouseDown = Note("down");
    drag.OnMouseUpUpdate = Note("lift");
    drag.OnMouseUp = Note("drop");
  }

  // Gives the square a SolidBox of its own size, so the same object can be picked by mesh or by
  // collider.
  SceneObject& Listed(Vec3 position = {}) {
    SceneObject& square = NewSquare(position);
    square.Add<SolidBox>(Rect{-50, -50, 100, 100});
    drag.AddObjectToList(square);
    return square;
  }

  MovingObjectController& drag = NewObject("drag").Add<MovingObjectController>();
};

TEST_F(DragTest, AnObjectFollowsTheFingerAndStaysGrabbedUntilItsOwnerLetsGo) {
  SceneObject& square = Listed({100, 0, -5});
  Press({110, 10});
  Step();
  MoveTo({160, 30});
  Release({160, 30});
  Step();
  EXPECT_EQ(TakeEvents(), "step down step step move step lift drop");
  // The press at (110, 10) lands 10 right of and 10 above the centre, and that gap is kept: a
  // finger at (160, 30) puts the square at (150, 20).
  EXPECT_THAT(square.Position(), IsAt(150, 20));
  EXPECT_EQ(square.Position().z, -10);
  EXPECT_EQ(drag.GetMoveObjectStartPosition(), (Vec3{100, 0, -5}));

  Tap(kNowhere);
  EXPECT_THAT(square.Position(), IsAt(-510, -310)) << "a kept grab jumps with the finger";
  drag.SetMovingObjectNull();
  TakeEvents();
  Tap({});
  // The square is now far from the origin, so this tap hits nothing. "down" is still raised
  // without a pick, but "drop" needs a held object.
  EXPECT_EQ(events, "step down step lift");
}

TEST_F(DragTest, TheFrontMostWinsAndThenTheNearestByWholeUnits) {
  const struct {
    // Depth comes first: a square 40 units away at z -1 beats one under the finger at z 0. At
    // equal depth, distances are cut to whole units, so 4.9 beats 5.7 (4 against 5), while 5.7 and
    // 5.2 are both 5 and the first listed stays.
    Vec3 first, second;
    bool secondWins;
  } cases[] = {{{0, 0, 0}, {40, 0, -1}, true},
               {{40, 0, -1}, {0, 0, 0}, false},
               {{5.7f, 0, 0}, {4.9f, 0, 0}, true},
               {{5.7f, 0, 0}, {5.2f, 0, 0}, false}};
  for (const auto& [first, second, secondWins] : cases) {
    drag.RemoveAllObjectFromList();
    SceneObject* squares[] = {&Listed(first), &Listed(second)};
    Tap({});
    EXPECT_EQ(drag.GetMoveObject(), squares[secondWins]) << first.x << " " << second.x;
    drag.SetMovingObjectNull();
  }
}

TEST_F(DragTest, AColliderPickLeavesTheCollidersOn) {
  drag.touchType = MOVE_TOUCH_TYPE::touchTestBy_collider;
  Listed();
  SceneObject& front = Listed({40, 0, -1});
  Listed({0, 0, 1});
  Tap({});
  EXPECT_EQ(drag.GetMoveObject(), &front);
  for (const SolidBox* box : FindAll<SolidBox>()) EXPECT_TRUE(box->enabled);
}

TEST_F(DragTest, WhatIsGoneOrSwitchedOffIsNeitherPickedNorDropped) {
  Listed({0, 0, -2}).Destroy();
  Listed({0, 0, -1}).SetActive(false);
  SceneObject& square = Listed();
  Press({});
  ASSERT_EQ(drag.GetMoveObject(), &square);
  // The object vanishes while held, so the release raises "lift" without "drop".
  square.Destroy();
  Release({20, 0});
  EXPECT_EQ(events, "step down step lift");
}

TEST_F(DragTest, WithoutAListItIsIdleButAnEmptyListStillListens) {
  drag.RemoveObjectFromList(NewSquare());
  drag.RemoveMoveObjectFromList();
  EXPECT_EQ(drag.GetObjectGOCount(), 0);
  Tap({});
  EXPECT_EQ(events, "");

  // Listing a square creates the list and removing it leaves the list empty but present, so events
  // still come. RemoveAllObjectFromList returns the controller to its idle state.
  drag.RemoveObjectFromList(Listed());
  Tap({});
  EXPECT_EQ(TakeEvents(), "step down step lift");
  drag.RemoveAllObjectFromList();
  Tap({});
  EXPECT_EQ(events, "");
}

TEST_F(DragTest, AfterAPauseTheObjectCatchesUp) {
  SceneObject& square = Listed();
  Press({});
  drag.SetIsWaitForMove(true);
  // Movement resumes after a delay of 0.5 seconds: nothing has moved at 0.4, and by 0.6 the square
  // has caught up with the finger.
  drag.SetIsWaitForMove(false, 0.5f);
  MoveTo({200, 0});
  Run(0.4f);
  EXPECT_EQ(events, "step down");
  Run(0.2f);
  EXPECT_THAT(square.Position(), IsAt(200, 0));
}

TEST_F(DragTest, AGrabFromCodeFollowsAMouseThatIsNotPressed) {
  byFinger = false;
  drag.isUseZorderItem = true;
  SceneObject& square = Listed({300, 300, -3});
  drag.SetMovingObject(square);
  MoveTo({-20, 40});
  // A grab from code has no press point to keep a gap from, so the centre goes straight to the
  // pointer.
  EXPECT_THAT(square.Position(), IsAt(-20, 40));
  EXPECT_EQ(square.Position().z, -3);

  drag.MoveObjectTo({1, 2, 3});
  // The pointer moves away during the glide and must not disturb it.
  MoveTo(kNowhere);
  Run(0.2f);
  EXPECT_EQ(square.Position(), (Vec3{1, 2, 3}));
}

class Rail : public Component {
 public:
  Vec3 Keep(Vec3 position) { return {position.x, 0, position.z}; }
};

TEST_F(DragTest, TheHookSteersTheMoveWhileItsOwnerLivesAndMayLetGo) {
  SceneObject& square = Listed();
  auto& rail = NewObject("rail").Add<Rail>();
  drag.OnMovePosition = rail.Call(&Rail::Keep);
  Press({});
  MoveTo({50, 50});
  EXPECT_THAT(square.Position(), IsAt(50, 0));
  rail.Destroy();
  MoveTo({50, 80});
  // Moves follow the pointer's change, not its place: the rail had held y at 0, and going from 50
  // to 80 adds 30.
  EXPECT_THAT(square.Position(), IsAt(50, 30));

  drag.OnMovePosition = [this](Vec3 position) {
    // Lets go from inside the hook. The position it then returns must not be applied, so the
    // square stays put.
    drag.SetMovingObjectNull();
    return position;
  };
  MoveTo(kNowhere);
  EXPECT_THAT(square.Position(), IsAt(50, 30));
}

TEST_F(DragTest, TheGlideLiftsAnObjectUntilTheFingerIsAtItsBottomEdge) {
  SceneObject& square = Listed();
  square.Add<objectSizeGetter>().spritesArray = {square.Get<Sprite>()};
  Press({});
  drag.SetIsObjectUnderTap(true);
  MoveTo({0, -300});
  // The first move lifts the square 30 above the finger. The second leaves it 50 above, half its
  // height, so its bottom edge meets the finger and the lift ends.
  EXPECT_THAT(square.Position(), IsAt(0, -270));
  MoveTo({0, 300});
  EXPECT_THAT(square.Position(), IsAt(0, 350));
}

TEST_F(DragTest, TheSizeGetterJoinsSpritesButPrefersASkeleton) {
  SceneObject& square = NewSquare({100, 0, 0});
  Sprite& corner = Dress(square.AddChild("corner", {-50, 50, 0}));
  corner.SetImage("corner");
  // Mirrored on purpose: a negative scale must not turn the joined rectangle inside out.
  corner.scale.x = -1;
  auto& getter = square.Add<objectSizeGetter>();
  getter.spritesArray = {square.Get<Sprite>(), corner};
  EXPECT_THAT(getter.Offset(), IsAt(-20, 10));
  // The joined rectangle runs from x 10 to 150 and y -50 to 70. Its centre (80, 10) less the
  // object's place (100, 0) gives the offset (-20, 10).
  EXPECT_EQ(getter.ObjectRect(), (Rect{10, -50, 140, 120}));
  corner.Object().SetLocalPosition({-90, 50, 0});
  EXPECT_THAT(getter.Offset(), IsAt(-40, 10));

  getter.selfAnim = NewPuppet({100, 0, 0});
  EXPECT_THAT(getter.Size(), IsAt(300, 100));
  EXPECT_THAT(getter.Center(), IsAt(200, 0));
  // Size and Center now come from the skeleton, but Offset still answers from the sprites.
  EXPECT_THAT(getter.Offset(), IsAt(-40, 10));
}

}  // namespace

}  // namespace pip
