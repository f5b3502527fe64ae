/*
 * Plays the yak's meeting through the simulated hand, from finding him to the last feeding. The
 * helpers follow the order of the treatment: LayTheBoards, a tap on the bag, SetTheNails,
 * StrikeTheNails and Feed; where things have to come out first, the helper waits until a
 * controller lists them. One test goes through these steps and checks the sounds, while others
 * leave the play to the shared players or look at where things rest, what covers them and how he
 * paces after a skip. `yak` must be set by Begin or Meet before a helper is used.
 */
#include "worlds/winter/yak/yak.h"

#include <algorithm>

#include "../winter_stage.h"
#include "engine/camera.h"
#include "journey/level/countryside.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/medical/instrument_hammer.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/winter/snow_template.h"
#include "worlds/winter/winter_scene.h"
#include "worlds/winter/yak/yak_template.h"

namespace pip {
namespace {

using ::testing::IsSupersetOf;

// Winter with the yak as its only animal.
void BuildYakWinter() {
  WorldPlan plan = CountrysidePlan(GAME_LIST::Winter, "winter", {190, 340});
  plan.animals = {BuildYak};
  BuildLevel(plan);
  AddSnowfall();
}

class YakTest : public MeetingTest {
 protected:
  void Begin() { yak = Meet<Winter_Animals_Yak>(BuildYakWinter); }

  // The stairs and the food each carry a mover on their own object; the nails and the hammer are
  // taken through Drag() instead.
  MovingObjectController& Mover(const Component& owner) const {
    return *owner.Object().Get<MovingObjectController>();
  }
  // Takes the thing by its picture, brings `point` of it onto the target and lets go.
  void Bring(const Sprite& picture, const std::function<Vec2()>& point, Vec2 target) {
    hand->Press(playtest::Hand::Aim(picture.Bounds(), picture.Object().name));
    // The point is passed as a function, so it can be read afresh while the thing moves.
    hand->Carry(point, target);
    hand->Release();
    hand->Wait(0.2f);
  }
  void Bring(const Sprite& picture, Vec2 target) {
    const SceneObject& object = picture.Object();
    Bring(
        picture, [&object] { return object.Position().xy(); }, target);
  }

  void LayTheBoards() {
    YakStairsController& stairs = *yak->script_YakStairsController;
    ASSERT_TRUE(hand->WaitUntil([&] { return Mover(stairs).GetObjectGOCount() == 3; }, 10));
    // Laid boards leave list_Boards, so the loop walks a copy of it.
    for (const auto& board : std::vector(stairs.list_Boards)) {
      Bring(*board->selfSprite, board->spritePos->Object().Position().xy());
    }
    EXPECT_TRUE(stairs.list_Boards.empty());
  }
  // The nails lie across one another: the one that comes up in the hand is the one that is set.
  void SetTheNails() {
    ASSERT_TRUE(hand->WaitUntil([&] { return Drag().GetObjectGOCount() == 7; }, 20));  // and the hammer
    // Six nails need at least six tries; the cap of 12 ends the loop if they keep missing, and the
    // check after it then fails.
    for (int tries = 0; !yak->list_NailsPos->empty() && tries < 12; ++tries) {
      // Set nails stay in List_Nails, so a loose one is found by IsInPos and not by its place in
      // the list.
      const auto loose =
          std::ranges::find_if(yak->List_Nails(), [](const auto& nail) { return !nail->IsInPos(); });
      ASSERT_NE(loose, yak->List_Nails().end());
      hand->Press(playtest::Hand::Aim((*loose)->selfSprite->Bounds(), "nail"));
      SceneObject* held = Drag().GetMoveObject();
      ASSERT_TRUE(held && held->Get<YakNail>());
      hand->Carry(*held, yak->list_NailsPos->front()->Position().xy());
      hand->Release();
      hand->Wait(0.2f);
    }
    EXPECT_TRUE(yak->list_NailsPos->empty());
  }
  void StrikeTheNails() {
    auto& hammer = *yak->GetMedicalItem<InstrumentHammer>(MEDICAL_ITEMS_TYPE::hammer);
    // The hammer's work point, not its own position, has to reach the nail's work point.
    const auto face = [&hammer] { return hammer.workPointsGO->Position().xy(); };
    // A copy again, as List_Nails is expected to be empty after the last blow.
    for (const auto& nail : std::vector(yak->List_Nails())) {
      Bring(*hammer.selfSprite, face, nail->workPointGO->Position().xy());
    }
  }
  void Feed() {
    YakFoodController& meal = *yak->script_YakFoodController;
    for (int course = 1; course <= YakFoodController::MAX_GENERATION_COUNT; ++course) {
      // A course starts only when four foods are out; the first of them that IsEating accepts is
      // brought to the middle of the yak's picture.
      ASSERT_TRUE(hand->WaitUntil([&] { return Mover(meal).GetObjectGOCount() == 4; }, 60)) << course;
      const auto food = std::ranges::find_if(
          meal.List_Food(), [](const auto& piece) { return YakFoodController::IsEating(piece->SelfType()); });
      Bring(*(*food)->selfSprite, yak->selfAnim->Bounds().Centre());
    }
  }

  Winter_Animals_YakAnimation& Animation() const { return *yak->script_Winter_Animals_YakAnimation; }

  Ref<Winter_Animals_Yak> yak;
};

TEST_F(YakTest, AFullTreatmentByHandIsHeardInOrder) {
  Begin();
  WaitForSilence();
  hand->Tap(playtest::Hand::Aim(yak->selfAnim->Bounds(), "yak"));
  LayTheBoards();
  ASSERT_TRUE(
      hand->WaitUntil([&] { return yak->GetMedicalItem(MEDICAL_ITEMS_TYPE::bag)->Object().IsActive(); }, 10));
  hand->Wait(3);
  hand->Tap(playtest::Hand::Aim(yak->GetMedicalItem(MEDICAL_ITEMS_TYPE::bag)->selfSprite->Bounds(), "bag"));
  SetTheNails();
  StrikeTheNails();
  EXPECT_TRUE(yak->List_Nails().empty());
  Feed();
  ASSERT_TRUE(hand->WaitUntil([&] { return IsMeetingOver(); }, 30));

  const std::vector<std::string> heard = Heard();
  const std::vector<std::string> order = {"WINTER_FIND_YAK",
                                          "ANIMAL_SAD_YAK",
                                          "WINTER_PROBLEM_YAK",
                                          "WINTER_YAK_STAIR",
                                          "ITEM_WOOD",
                                          "TRUE",
                                          "WINTER_YAK_NAILS",
                                          "ITEM_NAIL",
                                          "TRUE",
                                          "STAR_BELL",
                                          "ANIMAL_HAPPY_YAK",
                                          "WINTER_YAK_EAT",
                                          "EAT",
                                          "TRUE",
                                          "EAT",
                                          "TRUE",
                                          "EAT",
                                          "TRUE",
                                          "HELP",
                                          "WINTER_HELP_YAK"};
  // Looks for the names as a subsequence: other sounds may come between them, but each search
  // starts behind the last match. The three pairs of EAT and TRUE thus need three separate EATs,
  // each with a TRUE after it.
  auto at = heard.begin();
  for (const auto& name : order) {
    at = std::find(at, heard.end(), name);
    ASSERT_NE(at, heard.end()) << name << " missing, or out of order";
    ++at;
  }
  // The search above lets extra sounds through, so the counts are checked as well: one ITEM_WOOD
  // for each of the three boards and one ITEM_NAIL for each of the six nails.
  EXPECT_EQ(TimesHeard("ITEM_WOOD"), 3);
  EXPECT_EQ(TimesHeard("ITEM_NAIL"), 6);
  EXPECT_EQ(TimesHeard("STAR_BELL"), 4);  // the bag's arrival, and three hops
  EXPECT_EQ(TimesHeard("FALSE"), 0);
  EXPECT_EQ(TimesHeard("ANIMAL_HAPPY_YAK"), 1);
}

TEST_F(YakTest, TheCarefulPlayerHealsHim) {
  Begin();
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(YakTest, AToddlerHealsHim) {
  Begin();
  EXPECT_TRUE(PlayLikeAToddler(5));
}

// A nail or the hammer let go in a corner of the view comes to rest in sight, clear of the home button.
TEST_F(YakTest, ANailOrTheHammerLetGoInACornerRestsInViewAndClearOfTheHomeButton) {
  Begin();
  ASSERT_TRUE(PlayUntil([&] { return Drag().GetObjectGOCount() == 7; }));  // six nails and the hammer
  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  const Rect view = Camera::Main().View();
  // Shrunk by 0.1 on each side, so that a thing resting right against the button does not count as
  // under it. A button 60 wide is tested as 59.8.
  const Rect under = Rect::Around(home.Centre(), home.Size() - Vec2{0.2f, 0.2f});
  SceneObject& hammer = yak->GetMedicalItem(MEDICAL_ITEMS_TYPE::hammer)->Object();
  for (SceneObject* thing : {&yak->List_Nails().front()->Object(), &hammer}) {
    for (const Vec2 place : {home.Centre(), Vec2{view.Left() + 5, view.Bottom() + 5}}) {
      ASSERT_TRUE(playtest::PickUp(*hand, Drag(), *thing));
      hand->Carry(*thing, place);
      hand->Release();
      hand->Wait(1.5f);
      const Rect rest = thing->Get<Sprite>()->Bounds();
      EXPECT_FALSE(rest.Overlaps(under)) << thing->name;
      EXPECT_GE(rest.Left(), view.Left() - 0.1f) << thing->name;
      EXPECT_GE(rest.Bottom(), view.Bottom() - 0.1f) << thing->name;
    }
  }
  EXPECT_TRUE(PlayToTheEnd());
}

// His ledge, stairs, boards, nails, hammer and foods, as each comes out, lie in front of the snow with no
// decoration of the road across them, and nothing of the plain peeps out behind his ledge and posts.
class YakStageTest : public YakTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(YakStageTest, WhatTheChildWorksWithIsInFrontOfTheSnowAndClearOfDecorations) {
  // The size has to be in the options before Meet builds the scene.
  options.size = GetParam();
  yak = Meet<Winter_Animals_Yak>(BuildWinterScene);
  // Called again at each stage, since boards, nails and foods come out one after another and a
  // single check would miss the later ones.
  const auto Expect = [this] {
    winter_stage::ExpectInFrontOfTheSnow(yak->Object());
    winter_stage::ExpectClearOfDecorations(yak->script_YakStairsController->Object());
    for (const auto& nail : yak->List_Nails()) winter_stage::ExpectInFrontOfTheSnow(nail->Object());
  };
  winter_stage::ExpectNoDecorationBehind(winter_stage::BoundsOfPictures(
      yak->script_YakStairsController->Object(), {"ledge", "post_left", "post_right"}));
  ASSERT_TRUE(PlayUntil([&] { return Mover(*yak->script_YakStairsController).GetObjectGOCount() == 3; }));
  Expect();
  ASSERT_TRUE(PlayUntil([&] { return Drag().GetObjectGOCount() == 7; }));
  Expect();
  ASSERT_TRUE(PlayUntil([&] { return Mover(*yak->script_YakFoodController).GetObjectGOCount() == 4; }));
  Expect();
}

INSTANTIATE_TEST_SUITE_P(FourByThreeAndWide, YakStageTest,
                         ::testing::Values(Vec2{1024, 768}, Vec2{2340, 1080}));

// Met again after a skip, he paces as he did the first time, on his ledge.
TEST_F(YakTest, SkippedAndMetAgainHePacesOnlyOnHisLedge) {
  Begin();
  // Taken before the skip, so that a return which shifted his walk would show in the limits below.
  const float start = Animation().StartPos().x;
  hand->Wait(1);
  PressSkip();
  ComeBack();
  // Both begin at the start, so low can only fall and high can only rise. With a start of 190,
  // passing means that no sample lay left of 189.5 and that the furthest right was between 289.5
  // and 290.5.
  float low = start, high = start;
  for (int i = 0; i < 300; ++i) {
    hand->Wait(0.1f);
    const float x = yak->selfAnim->Object().Position().x;
    low = std::min(low, x);
    high = std::max(high, x);
  }
  EXPECT_NEAR(low, start, 0.5f);
  EXPECT_NEAR(high, start + 100, 0.5f);
}

}  // namespace
}  // namespace pip
