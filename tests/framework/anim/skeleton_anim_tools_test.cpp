/*
 * Exercises the skeleton helpers on a small puppet: playing clips, swapping bone images and
 * changing bone depth. Each test makes its own puppet, calls the helpers with known and unknown
 * names, and compares the collected errors as a full list, so an extra message fails the test too.
 */
#include "framework/anim/skeleton_anim_tools.h"

#include "support/framework_test.h"

namespace pip {
namespace {

using AnimToolsTest = FrameworkTest;
using Tools = SkeletonAnimTools;

TEST_F(AnimToolsTest, PlayingAClipReportsItsWholeFrames) {
  Skeleton& puppet = NewPuppet();
  // Clip names are case-sensitive: "walk" is unknown, gives -1 and starts nothing, while "Walk"
  // gives its length.
  EXPECT_EQ(Tools::PlayAnimation(puppet, "walk"), -1);
  EXPECT_FALSE(puppet.IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(Tools::PlayAnimation(puppet, "Walk"), 1.5f);
  EXPECT_TRUE(puppet.IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(Tools::PlayAnimation(puppet, "Blink"), 2);
  EXPECT_FALSE(Tools::CheckAnimationClip(puppet, "walk"));
  EXPECT_THAT(errors, ::testing::ElementsAre("The drawing puppet has no clip walk"));
}

TEST_F(AnimToolsTest, BoneImagesChangeOnlyBetweenKnownNames) {
  Skeleton& puppet = NewPuppet();
  // An unknown image or an unknown bone is logged and leaves the eyes on "open".
  Tools::ChangeImages(puppet, "eyes", "open", "nothing");
  Tools::ChangeImages(puppet, "tail", "open", "shut");
  EXPECT_EQ(Tools::GetBone(puppet, "eyes")->ImageName(), "open");
  Tools::ChangeImages(puppet, "eyes", "open", "corner");
  EXPECT_EQ(Tools::GetBone(puppet, "eyes")->ImageName(), "corner");

  // The texture name is not the image name: the bone now shows "corner", yet this gives "shut".
  EXPECT_EQ(Tools::GetBoneTexture(puppet, "eyes"), "shut");
  EXPECT_EQ(Tools::GetBoneTexture(puppet, "body"), "square");
  EXPECT_EQ(Tools::GetBoneTexture(puppet, "tail"), std::nullopt);
  EXPECT_THAT(errors, ::testing::ElementsAre("The atlas Test has no image nothing",
                                             "The drawing puppet has no bone tail"));
}

TEST_F(AnimToolsTest, ABoneDepthHoldsInTheNamedClips) {
  Skeleton& puppet = NewPuppet();
  // Reads the drawing order from the vertices: true when the piece drawn first lies further right
  // than the next one. The step comes first so that the clip just played has posed the bones.
  const auto eyesAreBehind = [&] {
    Step();
    const auto& vertices = engine->Draw().vertices;
    return vertices.at(0).position.x > vertices.at(4).position.x;
  };
  // A depth of 40 puts the eyes behind, but just in the clip named here, so "Blink" keeps its
  // order.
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
