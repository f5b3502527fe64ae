/*
 * Checks how YakStairsController, MovingObjectController and three YakBoards work together, with a
 * bare yak skeleton and no level around them. The fixture places boards and markers from one
 * drawing, wires them into the controller and takes a step. The test then shows the boards,
 * presses, carries and releases them, and reads the outcome from their positions, the two
 * controllers' lists and the count that the completion callback raises.
 */
#include "support/engine_test.h"
#include "worlds/winter/yak/yak_stairs_controller.h"
#include "yak_parts.h"

namespace pip {
namespace {

// The drawing's origin, where the yak stands at first: the camera is 220 to his left and 155 below his feet.
constexpr Vec2 kOrigin{220, 155};

class YakStairsTest : public EngineTest {
 protected:
  YakStairsTest() {
    const Drawing& stairs = Drawing::Get("yak_stairs");
    auto& yak = NewYak({kOrigin, -5});
    SceneObject& root = NewObject("stairs");
    mover = NewMover(root);
    controller = root.Add<YakStairsController>();
    controller->script_MovingObjectController = mover;
    controller->script_Winter_Animals_YakAnimation = yak;
    controller->OnYakStairsControllerComplete = [this] { ++completions; };
    for (int i = 1; i <= 3; ++i) {
      const std::string name = "board_" + std::to_string(i);
      const DrawingMark& wait = stairs.Mark(name + "_wait");
      // The mark is measured from the drawing's origin, so kOrigin is added to bring it into the
      // scene.
      SceneObject& object = NewObject(name, {kOrigin + wait.Point(), -6});
      object.SetRotation(wait.angle);
      auto& board = object.Add<YakBoard>();
      board.selfSprite = AddSprite(object, stairs, name);
      SceneObject& marker =
          NewObject(name + "_marker", {kOrigin + stairs.Part(name + "_marker").position, -6});
      board.spritePos = AddSprite(marker, stairs, name + "_marker");
      controller->list_Boards.push_back(board);
      boards.push_back(board);
    }
    Step();
  }
  static Vec2 At(const YakBoard& board) { return board.Object().Position().xy(); }
  static Vec2 MarkerOf(const YakBoard& board) { return board.spritePos->Object().Position().xy(); }

  Ref<MovingObjectController> mover;
  Ref<YakStairsController> controller;
  // Kept apart from the controller's list, which is expected to be empty once the boards are laid.
  std::vector<Ref<YakBoard>> boards;
  int completions = 0;
};

TEST_F(YakStairsTest, BoardsRiseToWaitAndAMissGoesBackTiltedWhileAHitLiesOnItsMarkerForGood) {
  for (const auto& board : boards) EXPECT_FALSE(board->Object().IsActive());
  controller->ShowBoards();
  ASSERT_TRUE(RunUntil([&] { return mover->GetObjectGOCount() == 3; }));

  YakBoard& tilted = *boards[0];
  ASSERT_TRUE(tilted.IsTilted());
  const Vec2 waiting = At(tilted);
  const float tilt = tilted.Object().Rotation();
  Press(waiting);
  MoveTo({0, 0});
  Run(0.5f);
  EXPECT_NEAR(tilted.Object().Rotation(), 0, 0.01f) << "straightens while held";
  EXPECT_GT(tilted.spritePos->colour.a, 0) << "its marker glows";
  Release({0, 0});
  EXPECT_EQ(At(tilted), waiting);
  EXPECT_NEAR(tilted.Object().Rotation(), tilt, 0.01f);
  EXPECT_EQ(tilted.spritePos->colour.a, 0);

  for (const auto& board : boards) {
    const Vec2 marker = MarkerOf(*board);
    Press(At(*board));
    // Let go 30 to the side and 30 below, about 42 from the marker, the board must still end
    // exactly on it.
    MoveTo(marker + Vec2{30, -30});
    Release(marker + Vec2{30, -30});
    EXPECT_EQ(At(*board), marker);
    EXPECT_EQ(board->Object().Rotation(), 0);
  }
  EXPECT_EQ(mover->GetObjectGOCount(), 0);
  EXPECT_TRUE(controller->list_Boards.empty());
  // One call for the whole staircase, none for a single board or for the earlier miss.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace pip
