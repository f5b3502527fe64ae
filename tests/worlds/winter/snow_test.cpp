/*
 * Checks where snowflakes begin, how they come round again after a fall, and when making them
 * stops. Flakes are made once and then used again, so their number stays the same however long it
 * snows.
 */
#include <set>

#include "engine/camera.h"
#include "support/engine_test.h"
#include "worlds/winter/snow_template.h"

namespace pip {
namespace {

using SnowTest = EngineTest;

TEST_F(SnowTest, FlakesBeginInViewAndApart) {
  AddSnowfall();
  Step();
  const auto flakes = FindAll<WinterBgSnow>();
  ASSERT_EQ(flakes.size(), 25u);
  for (const auto* flake : flakes) {
    EXPECT_TRUE(Camera::Main().View().Contains(flake->StartPos().xy()));
    for (const auto* other : flakes) {
      // A flake is at distance 0 from itself, so that pair is let through.
      EXPECT_TRUE(other == flake || Distance(flake->StartPos(), other->StartPos()) >= 100);
    }
  }
}

TEST_F(SnowTest, AFlakeStartsAgainUnseenInItsColumnWhereverTheCameraIs) {
  AddSnowfall();
  Step();
  // Moved after the flakes have begun: one that started at x 120 must now come back at 5120.
  Camera::Main().Object().SetPosition(Vec2{5000, 300});
  const Rect view = Camera::Main().View();
  const WinterBgSnow& flake = *Find<WinterBgSnow>();
  std::set<std::string> looks;
  // Twelve falls give the three pictures time to turn up.
  for (int fall = 0; fall < 12; ++fall) {
    ASSERT_TRUE(RunUntil([&] { return flake.Object().Position().y < view.Bottom(); }, 20));
    ASSERT_TRUE(RunUntil([&] { return flake.Object().Position().y > view.Top(); }, 5));
    EXPECT_NEAR(flake.Object().Position().x, 5000 + flake.StartPos().x, 1);
    // Its lower edge is above the view, so it isn't seen to appear.
    EXPECT_GT(flake.selfSprite->Bounds().Bottom(), view.Top());
    looks.insert(flake.selfSprite->ImageName());
  }
  EXPECT_EQ(looks, (std::set<std::string>{"snow_1", "snow_2", "snow_3"}));
  EXPECT_EQ(FindAll<WinterBgSnow>().size(), 25u);
}

TEST_F(SnowTest, StopsAfterTheFirstFlakeThatFindsNoRoom) {
  AddSnowfall().GenerateSnowflake(500);
  const auto flakes = FindAll<WinterBgSnow>();
  ASSERT_LT(flakes.size(), 500u);
  ASSERT_FALSE(infos.empty());
  // The number logged is one less than the count: 40 flakes would give 39.
  EXPECT_EQ(infos.back(), std::to_string(flakes.size() - 1));
  Step(2);
  // Stopping early must still leave the last flake falling.
  EXPECT_LT(flakes.back()->Object().LocalPosition().y, flakes.back()->StartPos().y);
}

}  // namespace
}  // namespace pip
