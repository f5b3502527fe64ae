/*
 * Plays the fox's whole meeting in the winter scene and checks the order of what is heard, a skip
 * with a return, and how her hill is staged at two screen sizes. FoxTest meets her in SetUp. The
 * tests with parameters call Meet in their bodies instead, because options such as size and touch
 * must be set before the meeting is built.
 */
#include "worlds/winter/fox/fox.h"

#include <algorithm>

#include "../winter_stage.h"
#include "support/meeting_test.h"
#include "worlds/winter/winter_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAre;

class FoxTest : public MeetingTest {
 protected:
  void SetUp() override { fox = Meet<Winter_Animals_Fox>(BuildWinterScene); }

  Ref<Winter_Animals_Fox> fox;
};

// What is heard, with the little ones' rises, the foods' names and what follows each food left out.
std::vector<std::string> Course(std::vector<std::string> heard) {
  // These names come as often as little ones rise and foods fall, which differs from one play to
  // the next. The list is taken by value, so the caller's own keeps them.
  std::erase_if(heard, [](const std::string& name) {
    return name == "STAR_BUBBLE" || name.starts_with("FOOD_") || name == "STAR_BELL" ||
           name == "ITEM_BUCKET" || name == "FALSE" || name == "TRUE";
  });
  return heard;
}

TEST_F(FoxTest, AFullVisitIsHeardInOrder) {
  ASSERT_TRUE(PlayToTheEnd());
  const auto heard = Heard();
  const auto products = std::ranges::find(heard, "WINTER_FOX_PRODUCTS");
  // Foods bring a TRUE as well, so those before the call for products are counted: one for each
  // cub she has taken.
  EXPECT_EQ(std::count(heard.begin(), products, "TRUE"), FoxChildController::MAX_CHILD_COUNT);
  EXPECT_EQ(std::ranges::count(heard, "ANIMAL_HAPPY_FOX"), 1);
  EXPECT_THAT(Course(heard), ElementsAre("FIND", "WINTER_FIND_FOX", "ANIMAL_SAD_FOX", "WINTER_PROBLEM_FOX",
                                         "WINTER_FOX_CATCH", "WINTER_FOX_PRODUCTS", "ANIMAL_HAPPY_FOX",
                                         "HELP", "WINTER_HELP_FOX"));
}

TEST_F(FoxTest, ATapOnTheBatAfterASkipDoesNothingAndTheNextMeetingStartsAfresh) {
  PressSkip();
  hand->Tap(fox->script_Winter_Animals_FoxAnimation->selfAnim->Bounds().Centre());
  hand->Wait(2);
  // The tap after a skip must not send her to the hill.
  EXPECT_FALSE(fox->script_FoxController->IsMoveToHill());
  ComeBack();
  ASSERT_TRUE(PlayToTheEnd());
}

// Her hill and its covers, the little ones and the foods lie in front of the snow, no decoration of the road
// stands across the hill, and nothing of the plain peeps out behind it.
class FoxStageTest : public MeetingTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(FoxStageTest, WhatTheChildWorksWithIsInFrontOfTheSnowAndTheHillClearOfDecorations) {
  options.size = GetParam();
  Ref<Winter_Animals_Fox> fox = Meet<Winter_Animals_Fox>(BuildWinterScene);
  // Looked at before play begins, with the camera where the meeting put it.
  winter_stage::ExpectClearOfDecorations(*fox->script_FoxController->hillPositionGO);
  winter_stage::ExpectNoDecorationBehind(
      winter_stage::BoundsOfPictures(*fox->script_FoxController->hillPositionGO));
  ASSERT_TRUE(PlayUntil([&] { return !fox->script_FoxChildController->List_Childs().empty(); }));
  // The check sees what stands under the fox at that moment, so it waits for the first little ones
  // and is repeated below once there are foods.
  winter_stage::ExpectInFrontOfTheSnow(fox->Object());
  ASSERT_TRUE(PlayUntil([&] { return !fox->script_FoxFoodController->List_Food().empty(); }));
  winter_stage::ExpectInFrontOfTheSnow(fox->Object());
}

// The narrow 4:3 view and a wide one show different stretches of the landscape around the hill.
INSTANTIATE_TEST_SUITE_P(FourByThreeAndWide, FoxStageTest,
                         ::testing::Values(Vec2{1024, 768}, Vec2{2340, 1080}));

// Not built on FoxTest, whose SetUp would meet the fox before the touch option is set.
class FoxWithAToddlerTest : public MeetingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FoxWithAToddlerTest, CanAlwaysBeHealed) {
  options.touch = GetParam();
  Meet<Winter_Animals_Fox>(BuildWinterScene);
  EXPECT_TRUE(PlayLikeAToddler(13));
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, FoxWithAToddlerTest, ::testing::Bool());

}  // namespace
}  // namespace pip
