/*
 * Plays the bear's meeting in the winter scene with a simulated hand and checks its three tasks in
 * order: digging the den, laying the stones, then the leaves. Begin has to run before anything
 * else in a test, since it fills `bear`, and the accessors reach each task's controller through
 * it. Some tests play to the end and judge by what was heard; others stop play at a task and carry
 * single pieces, or feed steps straight to the den's check. After such a stop PlayToTheEnd can
 * take over from whatever state was left.
 */
#include "worlds/winter/bear/bear.h"

#include <algorithm>

#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/winter/winter_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAreArray;

class BearTest : public MeetingTest {
 protected:
  // Called by the tests themselves and not from SetUp, so that a test can change its options
  // before the scene is built.
  void Begin() { bear = Meet<Winter_Animals_Bear>(BuildWinterScene); }
  BearDenController& Den() const { return *bear->script_BearDenController; }
  BearStonesController& Stones() const { return *bear->script_BearStonesController; }
  BearLeafController& Leaves() const { return *bear->script_BearLeafController; }
  const MovingObjectController& StonesDrag() const { return *Stones().script_MovingObjectController; }
  const MovingObjectController& LeavesDrag() const { return *Leaves().script_MovingObjectController; }

  // The careful player takes every stone as it arrives, so it stops at the first and the rest are awaited.
  void PlayUntilStonesArrive(int count) {
    // Play may stop in mid-drag, so the hand is let go before the wait. A failed ASSERT leaves
    // just this helper, which has to return void for that reason.
    ASSERT_TRUE(PlayUntil([&] { return StonesDrag().GetObjectGOCount() >= 1; }));
    hand->Release();
    ASSERT_TRUE(hand->WaitUntil([&] { return StonesDrag().GetObjectGOCount() >= count; }, 2));
  }
  // A stone that has arrived, and a spot on the rim that it may take.
  BearStone& ArrivedStone() const { return *StonesDrag().GetListGO().front()->Get<BearStone>(); }
  // Skips empty entries of the stone's list. It throws when none is left because a reference can't
  // stand for "nothing".
  static SceneObject& FreeSpot(const BearStone& stone) {
    for (const auto& spot : stone.list_PositionsGO) {
      if (spot) return *spot;
    }
    throw std::runtime_error("no free spot");
  }

  Ref<Winter_Animals_Bear> bear;
};

TEST_F(BearTest, AFullTreatmentIsHeardInOrderAndEndsWithHimAsleepInTheDen) {
  Begin();
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());

  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "WINTER_FIND_BEAR", "ANIMAL_SAD_BEAR", "WINTER_PROBLEM_BEAR", "STAR_BELL",
      "BOX_SHAKE", "BOX_OPEN", "WINTER_BEAR_DEN", "ITEM_SHOVEL", "TRUE",
      "WINTER_BEAR_STONES", "ITEM_STONE", "TRUE", "WINTER_BEAR_LEAFS", "ITEM_LEAFS", "ANIMAL_HAPPY_BEAR",
      "HELP", "WINTER_HELP_BEAR", "ITEM_SNORING"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("ITEM_STONE"), 5);
  // The ordered list above names ITEM_STONE and ITEM_LEAFS once each, so the number of pieces laid
  // is counted apart: five stones and seven leaves.
  EXPECT_EQ(TimesHeard("ITEM_LEAFS"), 7);
  // A leaf that settles takes its point off this list, so an empty list means that no bare point
  // is left.
  EXPECT_TRUE(Leaves().List_LeafPosition().empty());
  // A smaller z is nearer the viewer. From front to back the checks below want the den's front,
  // then the bear, then the leaves and the den's back behind him.
  const Vec3 lying = bear->bearPositionGO->Position();
  EXPECT_EQ(bear->selfAnim->Object().Position(), lying);
  // In front of the den and of what lies on it.
  EXPECT_LT(lying.z, Den().spriteDenBack->Object().Position().z);
  for (const auto& leaf : Leaves().List_Leafs()) EXPECT_GT(leaf->Object().Position().z, lying.z);
  EXPECT_TRUE(bear->denFrontGO->IsActive());
  EXPECT_LT(bear->denFrontGO->Position().z, lying.z);
}

TEST_F(BearTest, NoDecorationOfTheRoadOrThePlainStandsBehindTheDen) {
  Begin();
  // The den is still fully transparent here, but its sprite already has bounds to compare with.
  const Rect den = Den().spriteDenBack->Bounds();
  // Layer 0 is the road and layer 1 the plain behind it.
  for (std::size_t layer : {0, 1}) {
    for (const auto& decoration : TheLevel().paralax[layer].list_DecorationObjects) {
      if (!decoration) continue;
      EXPECT_FALSE(decoration->Bounds().Overlaps(den)) << decoration->ImageName();
    }
  }
}

TEST_F(BearTest, TheDenGrowsEveryTwentyFiveStepsInsideItAndIsDoneAfterSix) {
  Begin();
  Sprite& den = *Den().spriteDenBack;
  const Vec3 inside = den.Object().Position();
  // One full width to the side is off the sprite wherever inside it the object's origin lies.
  const Vec3 outside = inside + Vec3{den.Bounds().width, 0, 0};
  EXPECT_EQ(den.colour.a, 0);

  EXPECT_FALSE(Den().DenCheck(outside));
  // One step short of the first growth. The step outside must not have counted: with it these 24
  // would make 25 and CurrentDen would already be 1.
  for (int step = 1; step <= 24; ++step) ASSERT_TRUE(Den().DenCheck(inside));
  EXPECT_EQ(Den().CurrentDen(), 0);
  EXPECT_TRUE(Den().DenCheck(inside));
  EXPECT_EQ(Den().CurrentDen(), 1);
  EXPECT_EQ(den.colour.a, 1);
  EXPECT_EQ(den.ImageName(), "den");
  // Steps of one instant throw one clod.
  EXPECT_EQ(FindAll<BearDirt>().size(), 1u);

  // Growths fall on multiples of 25, so step 125 brings the fifth picture and step 149 still shows
  // it. Step 150, which is 6 times 25, brings the sixth and completes the den.
  for (int step = 26; step <= 149; ++step) ASSERT_TRUE(Den().DenCheck(inside));
  EXPECT_EQ(den.ImageName(), "den_5");
  EXPECT_FALSE(Den().isDigComplete);
  EXPECT_TRUE(Den().DenCheck(inside));
  EXPECT_EQ(den.ImageName(), "den_6");
  EXPECT_TRUE(Den().isDigComplete);
  // A finished den refuses even a step inside it.
  EXPECT_FALSE(Den().DenCheck(inside));
}

TEST_F(BearTest, AStonePlacedBeforeTheOthersHaveArrivedDoesNotEndTheStones) {
  Begin();
  PlayUntilStonesArrive(1);
  // Laid at once, before the next stone has come up.
  BearStone& first = ArrivedStone();
  hand->Press(first.Object().Position().xy());
  hand->MoveTo(FreeSpot(first).Position().xy(), 1e5f);
  hand->Release();
  // The stone just laid has left the list; the four others stay in it whether or not they have
  // come up yet.
  ASSERT_EQ(Stones().list_Stones.size(), 4u);
  // Perhaps no stone can be dragged at this moment although four are still to be laid. An end
  // judged by the draggable stones would come too early here.
  EXPECT_LE(StonesDrag().GetObjectGOCount(), 1);
  // Long enough for the other stones to come up, and for a false end to show itself.
  hand->Wait(2);
  EXPECT_FALSE(Stones().IsComplete());
  EXPECT_EQ(TimesHeard("WINTER_BEAR_LEAFS"), 0);

  ASSERT_TRUE(PlayToTheEnd());
  // Exactly one, since an early end followed by the real one would be heard as two.
  EXPECT_EQ(TimesHeard("WINTER_BEAR_LEAFS"), 1);
  EXPECT_EQ(TimesHeard("ANIMAL_HAPPY_BEAR"), 1);
  EXPECT_EQ(TimesHeard("ITEM_SNORING"), 1);
}

TEST_F(BearTest, AfterFourMissesInARowTheStoneTakenShowsWhereItCanGo) {
  Begin();
  PlayUntilStonesArrive(5);
  BearStone& stone = ArrivedStone();
  const Vec3 home = stone.Object().Position();
  for (int miss = 1; miss <= 4; ++miss) {
    // Twenty units above its place the stone reaches no spot, so the drop is a miss and it returns
    // exactly to where it lay.
    Drop(StonesDrag(), stone.Object(), home.xy() + Vec2{0, 20});
    EXPECT_EQ(stone.Object().Position(), home);
    hand->Wait(0.2f);
    // The glow is still on the stone after the fourth miss too; it moves to a spot when a stone is
    // next picked up.
    EXPECT_EQ(stone.spriteHelp->Object().Parent(), &stone.Object());
  }
  ASSERT_TRUE(playtest::PickUp(*hand, StonesDrag(), stone.Object()));
  hand->Wait(0.5f);
  const SceneObject* glowOn = stone.spriteHelp->Object().Parent();
  // Which spot glows is left open, as long as it is one this stone may take.
  EXPECT_TRUE(
      std::ranges::any_of(stone.list_PositionsGO, [&](const auto& spot) { return spot.Get() == glowOn; }));
  EXPECT_GT(stone.spriteHelp->colour.a, 0);

  // Placed, it takes the spot and the glow comes home; the count starts again.
  hand->Carry(stone.Object(), FreeSpot(stone).Position().xy());
  hand->Release();
  EXPECT_EQ(stone.spriteHelp->Object().Parent(), &stone.Object());
  EXPECT_EQ(stone.spriteHelp->colour.a, 0);
  // The placed stone can no longer be dragged, so the front of the list is now another one.
  BearStone& next = ArrivedStone();
  ASSERT_TRUE(playtest::PickUp(*hand, StonesDrag(), next.Object()));
  // Had the four misses still counted, this stone's glow would have gone to a spot as well.
  EXPECT_EQ(next.spriteHelp->Object().Parent(), &next.Object());
  hand->Release();
}

TEST_F(BearTest, AStoneGlowsAfterFiveSecondsWithoutADropUntilOneIsTaken) {
  Begin();
  PlayUntilStonesArrive(5);  // 1.4 s after the stones begin
  const auto glowing = [&] {
    // Counted over all the stones still to be laid, because the test doesn't fix which of them
    // glows.
    return std::ranges::count_if(Stones().list_Stones,
                                 [](const auto& stone) { return stone->spriteHelp->colour.a > 0; });
  };
  // 1.4 + 3.4 = 4.8 seconds, just under the five; the 0.4 that follows makes 5.2.
  hand->Wait(3.4f);
  EXPECT_EQ(glowing(), 0);
  hand->Wait(0.4f);
  EXPECT_EQ(glowing(), 1);

  // The stone taken need not be the one that glows, yet no stone may glow afterwards.
  ASSERT_TRUE(playtest::PickUp(*hand, StonesDrag(), ArrivedStone().Object()));
  EXPECT_EQ(glowing(), 0);
  hand->Release();  // where it was: a miss, from which the wait starts again
  // Counted from the miss: 4.5 seconds is too early, and one more makes 5.5.
  hand->Wait(4.5f);
  EXPECT_EQ(glowing(), 0);
  hand->Wait(1);
  EXPECT_EQ(glowing(), 1);
}

TEST_F(BearTest, ALeafLetGoOverTheBeddingSettlesOnTheNearestBarePoint) {
  Begin();
  ASSERT_TRUE(PlayUntil([&] { return LeavesDrag().GetObjectGOCount() >= 1; }));
  hand->Release();
  ASSERT_TRUE(hand->WaitUntil([&] { return LeavesDrag().GetObjectGOCount() == 7; }, 2));
  const Rect bedding = Leaves().leafPoinContainer->Bounds();
  // The nearest of the heap, which nothing covers.
  const auto heap = LeavesDrag().GetListGO();
  // The smallest z is the topmost leaf; a press on a lower one could pick up the leaf covering it.
  SceneObject& leaf =
      **std::ranges::min_element(heap, {}, [](const auto& each) { return each->Position().z; });
  const Vec3 home = leaf.Position();

  // 40 to the left of the bedding is a miss, and the leaf goes home.
  Drop(LeavesDrag(), leaf, {bedding.x - 40, bedding.Centre().y});
  EXPECT_EQ(leaf.Position(), home);

  // Five units inside the corner is still over the bedding, though not on a point picked
  // beforehand.
  const Vec2 edge{bedding.x + 5, bedding.y + 5};
  // A copy, taken before the drop, because the leaf will remove its point from the controller's
  // list.
  auto points = Leaves().List_LeafPosition();
  const auto nearest = std::ranges::min_element(
      points, {}, [&](const Ref<SceneObject>& point) { return Distance(point->Position().xy(), edge); });
  const Vec3 expected = (*nearest)->Position();
  Drop(LeavesDrag(), leaf, edge);
  // Compared in all three coordinates, so the leaf takes over the point's depth too.
  EXPECT_EQ(leaf.Position(), expected);
  EXPECT_EQ(Leaves().List_LeafPosition().size(), 6u);
  EXPECT_EQ(LeavesDrag().GetObjectGOCount(), 6);
}

TEST_F(BearTest, ASkippedBearIgnoresTapsAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  // After a skip, a tap on the bear must not bring out the bag; at the next meeting the bag does
  // come out.
  hand->Tap(bear->selfAnim->Bounds().Centre());
  hand->Wait(0.5f);
  EXPECT_FALSE(bear->GetMedicalItem(MEDICAL_ITEMS_TYPE::bag)->Object().IsActive());

  ComeBack();
  hand->Tap(PlaceOf(TheBat()));
  EXPECT_TRUE(bear->GetMedicalItem(MEDICAL_ITEMS_TYPE::bag)->Object().IsActive());
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
  EXPECT_TRUE(PlayToTheEnd());
}

class BearWithAToddlerTest : public BearTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BearWithAToddlerTest, CanAlwaysBeHealed) {
  // Has to be set before Begin, which builds the meeting.
  options.touch = GetParam();
  Begin();
  EXPECT_TRUE(PlayLikeAToddler(11));
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, BearWithAToddlerTest, ::testing::Bool());

}  // namespace
}  // namespace pip
