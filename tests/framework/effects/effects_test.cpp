/*
 * Runs a flash and a star cloud through simulated time and checks the sprites they animate. Both
 * tests start an effect, let time pass, then read colour, scale and position straight from the
 * sprite.
 */
#include "engine/tween.h"
#include "framework/effects/flash_controller.h"
#include "framework/effects/magic_star_cloud.h"
#include "support/framework_test.h"

namespace pip {

namespace {

using EffectsTest = FrameworkTest;

TEST_F(EffectsTest, AFlashPulsesUntilItIsStopped) {
  auto& flash = NewSquare().Add<FlashController>();
  flash.shineSprite = flash.Object().Get<Sprite>();
  flash.StartFlash();
  for (const float alpha : {1, 0, 1}) {
    Run(1);
    EXPECT_NEAR(flash.shineSprite->colour.a, alpha, 0.01f);
  }
  flash.StopFlash();
  Run(0.5f);
  EXPECT_EQ(flash.shineSprite->colour.a, 0);
}

TEST_F(EffectsTest, ASparkleRisesAndSwellsAndEndsUnseenWhereItBegan) {
  auto& cloud = NewObject("cloud").Add<MagicStarCloud>();
  Sprite& sparkle = Dress(cloud.Object().AddChild("sparkle", {10, 20, 0}));
  cloud.ShineStop(6);
  float highest = 0, largest = 0;
  int cycles = 0;
  bool wasBright = false;
  RunUntil(
      [&] {
        highest = std::max(highest, sparkle.Object().LocalPosition().y);
        // Samples at scale 1 or more are left out, so a full-size sprite cannot hide the expected
        // peak of 0.5.
        if (sparkle.scale.x < 1) largest = std::max(largest, sparkle.scale.x);
        const bool isBright = sparkle.scale.x < 1 && sparkle.colour.a > 0.9f;
        // Counts rising edges: a sparkle that stays bright over many samples adds one, and must
        // leave the bright state before it can add another.
        cycles += isBright && !wasBright;
        wasBright = isBright;
        return false;
      },
      9.1f);
  EXPECT_GE(cycles, 2);
  EXPECT_NEAR(highest, 39.5f, 5);
  EXPECT_NEAR(largest, 0.5f, 0.01f);
  EXPECT_FALSE(tween::Has(sparkle.Object(), tween::Kind::Value));
  EXPECT_EQ(sparkle.colour.a, 0);
  EXPECT_THAT(sparkle.Object().LocalPosition(), IsAt(10, 20));
}

}  // namespace

}  // namespace pip
