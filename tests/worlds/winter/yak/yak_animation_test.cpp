#include "worlds/winter/yak/yak_animation.h"

#include <algorithm>

#include "support/engine_test.h"
#include "yak_parts.h"

namespace pip {
namespace {

constexpr Vec3 kStart{400, 100, -5};

class YakAnimationTest : public EngineTest {
 protected:
  YakAnimationTest() {
    yak = NewYak(kStart);
    yak->moveStairsPositionGO = NewObject("stairs_top", {kStart.x + 160, kStart.y, 0});
    yak->OnWinter_Animals_YakAnimationComplete = [this] { ++downs; };
    Step();
  }
  float X() const { return yak->Object().Position().x; }

  Ref<Winter_Animals_YakAnimation> yak;
  int downs = 0;
};

// Started again, as a second meeting after a skip does, he still paces between his spot and 100 to its right,
// minutes on.
TEST_F(YakAnimationTest, PacesBetweenHisSpotAndAHundredToItsRightHoweverOftenHeIsStarted) {
  yak->StartMoveLeftRight();
  Run(7);
  yak->StartMoveLeftRight();
  float low = X(), high = X();
  for (int i = 0; i < 1800; ++i) {
    Run(0.1f);
    low = std::min(low, X());
    high = std::max(high, X());
  }
  EXPECT_NEAR(low, kStart.x, 0.5f);
  EXPECT_NEAR(high, kStart.x + 100, 0.5f);
}

TEST_F(YakAnimationTest, WalksToTheStairsInWholeStridesAndHopsDownThemInThree) {
  yak->StartMoveLeftRight();
  Run(1);
  const float from = X();
  yak->YakMoveToStairs();
  const float stride = yak->Move();
  const float walk = stride * std::floor((kStart.x + 160 - from) / 50 / stride);
  Run(walk - 0.1f);
  EXPECT_LT(X(), kStart.x + 160);
  Run(0.2f);
  EXPECT_NEAR(X(), kStart.x + 160, 0.01f);

  ASSERT_TRUE(RunUntil([&] { return downs > 0; }));
  EXPECT_EQ(yak->YakJumpCount(), 3);
  EXPECT_NEAR(yak->Object().Position().y, kStart.y - 530, 0.01f);
  EXPECT_NEAR(yak->Object().Position().z, kStart.z - 1, 0.001f);
  Run(10);  // the pacing is over, and the end is raised once
  EXPECT_NEAR(X(), kStart.x + 160, 0.01f);
  EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace pip
