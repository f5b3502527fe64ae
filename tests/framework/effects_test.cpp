/*
 * Checks timed sprite effects and the skeleton helpers against a live test scene. The effect tests
 * let time run and sample the sprite, while the skeleton tests call a helper on a fresh puppet and
 * read back its clip, bone images, drawn vertices or reported errors.
 */
#include "engine/tween.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "framework/effects/flash_controller.h"
#include "framework/effects/magic_star_cloud.h"
#include "framework_test.h"

namespace pip {

namespace {

using EffectsTest = FrameworkTest;
using Tools = SkeletonAnimTools;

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
  // The condition returns false at every sample, so it never ends the run early and serves purely
  // to collect peaks and cycles until the limit.
  RunUntil(
      [&] {
        highest = std::max(highest, sparkle.Object().LocalPosition().y);
        if (sparkle.scale.x < 1) largest = std::max(largest, sparkle.scale.x);
        const bool isBright = sparkle.scale.x < 1 && sparkle.colour.a > 0.9f;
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

TEST_F(EffectsTest, PlayingAClipReportsItsWholeFrames) {
  Skeleton& puppet = NewPuppet();
  // Clip names are case-sensitive: "walk" yields -1 and starts nothing, while "Walk" yields its
  // length and plays.
  EXPECT_EQ(Tools::PlayAnimation(puppet, "walk"), -1);
  EXPECT_FALSE(puppet.IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(Tools::PlayAnimation(puppet, "Walk"), 1.5f);
  EXPECT_TRUE(puppet.IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(Tools::PlayAnimation(puppet, "Blink"), 2);
}

TEST_F(EffectsTest, BoneImagesChangeOnlyBetweenKnownNames) {
  Skeleton& puppet = NewPuppet();
  // An unknown target image or an unknown bone leaves everything as it was, so the eyes still show
  // "open" afterwards.
  Tools::ChangeImages(puppet, "eyes", "open", "nothing");
  Tools::ChangeImages(puppet, "tail", "open", "shut");
  EXPECT_EQ(Tools::GetBone(puppet, "eyes")->ImageName(), "open");
  Tools::ChangeImages(puppet, "eyes", "open", "corner");
  EXPECT_EQ(Tools::GetBone(puppet, "eyes")->ImageName(), "corner");

  // ImageName has just given "corner" for this bone, yet GetBoneTexture gives "shut", so the two
  // calls are not interchangeable. A bone that does not exist gives nullopt.
  EXPECT_EQ(Tools::GetBoneTexture(puppet, "eyes"), "shut");
  EXPECT_EQ(Tools::GetBoneTexture(puppet, "body"), "square");
  EXPECT_EQ(Tools::GetBoneTexture(puppet, "tail"), std::nullopt);
}

TEST_F(EffectsTest, ABoneDepthHoldsInTheNamedClips) {
  Skeleton& puppet = NewPuppet();
  // Reads depth from the drawn output: vertices 0 and 4 are compared by x, so the answer flips
  // when the two parts swap places in the vertex list. The step comes first so that the newly
  // chosen clip is applied.
  const auto eyesAreBehind = [&] {
    Step();
    const auto& vertices = engine->Draw().vertices;
    return vertices.at(0).position.x > vertices.at(4).position.x;
  };
  Tools::UpdateBoneDepth(puppet, "eyes", 40, std::vector<std::string>{"Walk"});
  puppet.Play("Blink");
  EXPECT_FALSE(eyesAreBehind());
  puppet.Play("Walk");
  EXPECT_TRUE(eyesAreBehind());
  Tools::UpdateBoneDepth(puppet, "tail", 1);
  EXPECT_THAT(errors, ::testing::ElementsAre("Could not find bone [tail]"));
}

}  // namespace

}  // namespace pip
