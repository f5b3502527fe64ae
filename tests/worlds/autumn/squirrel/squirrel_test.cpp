/*
 * Plays the squirrel's meeting with a simulated hand and checks what is heard, where things stand
 * and that he can be healed to the end. Begin has to come first, since the other helpers read the
 * squirrel it stores. Most tests then play until the floor can be dragged, and go on either by
 * gestures or by direct calls to the floor, a piece or a drop, which reach states that play alone
 * would seldom give. Many of them finish with PlayToTheEnd, to show that the disturbed meeting is
 * not stuck.
 */
#include "worlds/autumn/squirrel/squirrel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/medical/medical_bucket.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/autumn/autumn_scene.h"
#include "worlds/autumn/squirrel/squirrel_template.h"
#include "worlds/autumn/squirrel/squirrel_watering_can_controller.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;
using OBJECT_TYPE = SquirrelObject::OBJECT_TYPE;
using ::testing::ElementsAreArray;

class SquirrelTest : public MeetingTest {
 protected:
  void Begin() { squirrel = Meet<Autumn_Animals_Squirrel>(BuildAutumnScene); }
  SquirrelLeafController& Floor() const { return *squirrel->script_SquirrelLeafController; }
  SceneObject& Piece(MEDICAL_ITEMS_TYPE type) { return squirrel->GetMedicalItem(type)->Object(); }

  void PlayUntilTheFloorOpens() {
    // While isWaitForMove is set nothing on the floor can be picked up, so its fall to false marks
    // the moment from which leaves and things may be dragged.
    ASSERT_TRUE(PlayUntil([&] { return !Floor().script_MovingObjectController->isWaitForMove; }));
  }
  std::vector<Ref<SquirrelObject>> Things() const {
    std::vector<Ref<SquirrelObject>> things;
    // Entries of the list can be empty, so each is tested before its type is read. The result is a
    // copy, which lets a caller loop over it whatever sorting does to the floor's own list.
    for (const auto& piece : Floor().List_Leafs()) {
      if (piece && piece->ObjectType() != OBJECT_TYPE::leaf) things.push_back(piece);
    }
    return things;
  }
  // Puts each thing left over its own container and lets go of it, all in the same step.
  void SortTheRestAtOnce() {
    for (const auto& thing : Things()) {
      // Useful things belong in his basket and whatever else is not a leaf in the bucket. The
      // position is set before CheckLeafUp, which is given only the object and so has to find it
      // over its container already.
      const bool kept = thing->ObjectType() == OBJECT_TYPE::usefull;
      const SceneObject& into = kept ? squirrel->script_SquirrelForestBucket->Object() : Piece(bucket);
      thing->Object().SetPosition(into.Position().xy());
      Floor().CheckLeafUp(&thing->Object());
    }
  }
  // Presses the floor where a leaf lies alone on top, and keeps the finger down.
  SquirrelObject& HoldAPile() {
    for (const auto& piece : Floor().List_Leafs()) {
      if (!piece || piece->ObjectType() != OBJECT_TYPE::leaf) continue;
      // A leaf may lie outside the view, so the press goes to the nearest visible point. What
      // comes up there need not be this leaf, which is why the held object is asked for instead.
      hand->Press(Camera::Main().View().Clamp(piece->Object().Position().xy()));
      SceneObject* held = Floor().script_MovingObjectController->GetMoveObject();
      if (held && held->Get<SquirrelObject>()->List_ChildObj().size() > 1)
        return *held->Get<SquirrelObject>();
      // A lone leaf or a thing is put back and given half a second to settle before the next try.
      hand->Release();
      hand->Wait(0.5f);
    }
    // A reference has to be returned, so finding no pile ends the test by an exception.
    throw std::runtime_error("no pile to hold");
  }

  Ref<Autumn_Animals_Squirrel> squirrel;
};

TEST_F(SquirrelTest, AFullTreatmentIsHeardInOrderAndLeavesNothingBehind) {
  Begin();
  // Counted before playing, because the things leave the floor as they are sorted.
  const auto things = static_cast<int>(Things().size());
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // The leaves lifted off between the things vary with the floor, so the sorting is checked by its pattern.
  const std::vector<std::string> heard = Heard();
  // This stands one past the phrase, so the first slice below still includes it, while the star
  // bell belongs to the last slice.
  const auto sorting = std::ranges::find(heard, "AUTUMN_SQUIRREL_FIND") + 1;
  const auto sorted = std::find(sorting, heard.end(), "STAR_BELL");
  EXPECT_THAT(std::vector(heard.begin(), sorting),
              ElementsAreArray({"FIND", "AUTUMN_FIND_SQUIRREL", "ANIMAL_SAD_SQUIRREL",
                                "AUTUMN_PROBLEM_SQUIRREL", "ITEM_BUCKET", "AUTUMN_SQUIRREL_FIND"}));
  std::vector<std::string> puttingAway;
  for (auto it = sorting; it != sorted; ++it) {
    if (*it != "ITEM_LEAFS") puttingAway.push_back(*it);
  }
  std::vector<std::string> eachRight;
  // With three things this gives TRUE, ITEM_BUCKET three times over, six sounds in all, and a
  // wrong or missing one anywhere breaks the match.
  for (int i = 0; i < things; ++i) eachRight.insert(eachRight.end(), {"TRUE", "ITEM_BUCKET"});
  EXPECT_EQ(puttingAway, eachRight);
  // clang-format off
  EXPECT_THAT(std::vector(sorted, heard.end()), ElementsAreArray({
      "STAR_BELL", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_SQUIRREL_LEAFS", "TOOL_OTHER", "ITEM_LEAFS", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_SQUIRREL_LAND", "TOOL_OTHER", "ITEM_SHOVEL", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_SQUIRREL_SEED", "BOX_SHAKE", "ITEM_STONE", "TRUE",
      "BOX_OPEN", "AUTUMN_SQUIRREL_WATER", "TOOL_WATER",
      "STAR_BELL", "ANIMAL_HAPPY_SQUIRREL", "TRUE", "AUTUMN_SQUIRREL_FLOWER",
      "HELP", "AUTUMN_HELP_SQUIRREL"}));
  // clang-format on
  // Each thing put away, the end of the sorting, the rake, the shovel, the seed and the flower.
  EXPECT_EQ(TimesHeard("TRUE"), things + 5);
  EXPECT_EQ(TimesHeard("FALSE"), 0);
  // Four quarters at three drops each make the twelve.
  EXPECT_GE(TimesHeard("TOOL_WATER"), 12);  // a quarter of the flower for every third drop

  for (const auto& piece : squirrel->list_MedicalItem) {
    if (piece) {
      EXPECT_EQ(piece->selfItemType, grain);  // the seed stays in the ground
    }
  }
  EXPECT_FALSE(squirrel->script_SquirrelForestBucket);
  EXPECT_FALSE(Floor().HasLeafs());
  EXPECT_EQ(squirrel->selfAnim->Object().Get<AnimalsAnimationGeneral>()->SelfFaceStatus(),
            FACE_STATUS::normal);
}

TEST_F(SquirrelTest, HisBasketAndTheBucketStandAboveTheFloorAndTheHoleCanBeDugFromTheStart) {
  Begin();
  PlayUntilTheFloorOpens();
  const float bandTop = Floor().cameraPositionPoint->Position().y + Floor().UP_LEAF_BORDER;
  auto& basket = *squirrel->script_SquirrelForestBucket;
  // The basket has to stop moving before its box is measured; the checks that follow would
  // otherwise read a place on its way.
  hand->WaitUntil([&] { return !tween::Has(basket.Object()); }, 2);
  const Rect basketBox = basket.script_objectSizeGetter->ObjectRect();
  EXPECT_NEAR(basketBox.Bottom(), bandTop, 15);
  // The expected height follows the size of the basket: a box 100 high would ask for 155 + 50 =
  // 205, give or take 15.
  EXPECT_NEAR(SquirrelRaised().y, 155 + basketBox.height / 2, 15);
  EXPECT_GE(Piece(bucket).Get<Sprite>()->Bounds().Bottom(), bandTop - 10);

  const Sprite& hole = *squirrel->script_SquirrelGroundController->selfSprite;
  // Even at a quarter of its full scale the hole must be large enough to aim at and have its
  // centre in view.
  EXPECT_FLOAT_EQ(hole.Object().LocalScale().x, 0.25f);
  EXPECT_GE(hole.Bounds().width, 100);
  EXPECT_GE(hole.Bounds().height, 60);
  EXPECT_TRUE(Camera::Main().View().Contains(hole.Bounds().Centre()));
}

TEST_F(SquirrelTest, ThingsStillOnTheirWayInEndTheSortingOnce) {
  Begin();
  PlayUntilTheFloorOpens();
  hand->Wait(1);
  const auto things = static_cast<int>(Things().size());
  Forget();
  SortTheRestAtOnce();
  // No step has run since the things were let go, so the count falls on release and not on
  // arrival. The sorting must still end just once: with four things TRUE is heard five times.
  EXPECT_EQ(Floor().ItemsCount(), 0);
  hand->Wait(5);

  EXPECT_EQ(TimesHeard("TRUE"), things + 1);
  EXPECT_FALSE(squirrel->script_SquirrelForestBucket);
  EXPECT_TRUE(Piece(bag).IsActive());
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(SquirrelTest, APileInTheHandWhenTheSortingEndsComesDownAndCanBeRakedAway) {
  Begin();
  PlayUntilTheFloorOpens();
  hand->Wait(1);
  HoldAPile();
  hand->MoveTo(hand->Position() + Vec2{0, 40});
  // The sorting ends by direct calls because the only finger is busy holding the pile.
  SortTheRestAtOnce();
  hand->Wait(3);

  // The finger is still down here, so the controller itself must have given up the pile. Each leaf
  // has to hang on the floor again and be free to take, or the rake could not clear it.
  EXPECT_EQ(Floor().script_MovingObjectController->GetMoveObject(), nullptr);
  for (const auto& leaf : Floor().List_Leafs()) {
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->Object().Parent(), &Floor().Object());
    EXPECT_TRUE(leaf->IsCanGet());
  }
  hand->Release();
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(SquirrelTest, APileLetGoHighUpComesDownWithinReach) {
  Begin();
  PlayUntilTheFloorOpens();
  hand->Wait(1);
  SquirrelObject& head = HoldAPile();
  // Copied while the pile is together, so the checks after the landing do not depend on the head's
  // own list.
  std::vector<Ref<SquirrelObject>> pile(head.List_ChildObj().begin(), head.List_ChildObj().end());
  const Rect view = Camera::Main().View();
  // Lifted until its lowest leaf is at the top of the view, so that all of the pile is let go above it.
  float lowest = 0;
  for (const auto& leaf : pile)
    lowest = std::min(lowest, leaf->Object().Position().y - head.Object().Position().y);
  // lowest is zero or negative. If the lowest leaf hangs 30 below the head, the head is carried to
  // 28 above the top of the view and that leaf ends 2 below it.
  hand->Carry(head.Object(), {view.Centre().x, view.Top() - 2 - lowest});
  hand->Release();
  hand->Wait(3);

  for (const auto& leaf : pile) {
    const float y = leaf->Object().Position().y;
    // A leaf may land neither too near the bottom of the view nor above the band of the floor; the
    // 0.01 only allows for rounding.
    EXPECT_GE(y, view.Bottom() + SquirrelLeafController::kLowestLanding - 0.01f);
    EXPECT_LE(y, Floor().cameraPositionPoint->Position().y + Floor().UP_LEAF_BORDER);
    EXPECT_TRUE(leaf->IsCanGet());
  }
}

TEST_F(SquirrelTest, ALeafStillFallingIsNotTakenIntoTheNextPile) {
  Begin();
  PlayUntilTheFloorOpens();
  std::vector<SquirrelObject*> leaves;
  for (const auto& piece : Floor().List_Leafs()) {
    if (piece && piece->ObjectType() == OBJECT_TYPE::leaf) leaves.push_back(piece.Get());
  }
  SquirrelObject& lying = *leaves[0];
  SquirrelObject& falling = *leaves[1];
  SquirrelObject& settled = *leaves[2];
  // All three leaves share one spot, so the flag set next is the only thing that can keep one of
  // them out of the pile.
  for (SquirrelObject* over : {&falling, &settled})
    over->Object().SetPosition(lying.Object().Position().xy());
  falling.SetIsCanGet(false);

  ASSERT_TRUE(Floor().CheckLeafDown(&lying.Object()));
  const auto& pile = lying.List_ChildObj();
  EXPECT_EQ(std::ranges::count(pile, Ref<SquirrelObject>(falling)), 0);
  EXPECT_EQ(std::ranges::count(pile, Ref<SquirrelObject>(settled)), 1);
  // Being left out of the list is not enough: as a child of the lying leaf it would still be
  // carried along.
  EXPECT_NE(falling.Object().Parent(), &lying.Object());
}

TEST_F(SquirrelTest, LeavesLieWhereTheyLandedWhenAnotherPileComesDown) {
  Begin();
  PlayUntilTheFloorOpens();
  hand->Wait(1);
  SquirrelObject& first = HoldAPile();
  const std::vector<Ref<SquirrelObject>> landed(first.List_ChildObj().begin(), first.List_ChildObj().end());
  const Rect view = Camera::Main().View();
  hand->MoveTo({view.Centre().x, view.Top() - 60});
  hand->Release();
  hand->Wait(3);
  std::vector<Vec2> places;
  // Noted after the first pile has come to rest, as the places that the second landing must not
  // disturb.
  for (const auto& leaf : landed) places.push_back(leaf->Object().Position().xy());

  SquirrelObject& second = HoldAPile();
  hand->Release();
  hand->Wait(1);
  for (std::size_t i = 0; i < landed.size(); ++i) {
    // Leaves of the first pile that were taken into the second have been moved rightly and are
    // passed over.
    if (std::ranges::count(second.List_ChildObj(), landed[i]) == 0) {
      EXPECT_LT(Distance(landed[i]->Object().Position().xy(), places[i]), 0.01f);
    }
  }
}

TEST_F(SquirrelTest, APilePickedUpWhileItWobblesStaysTogetherInTheHand) {
  Begin();
  PlayUntilTheFloorOpens();
  hand->Wait(1);
  SquirrelObject& head = HoldAPile();
  const Vec2 at = hand->Position();
  hand->Release();  // where it lies, so every leaf only wobbles
  // Short enough that the wobble is still running when the finger comes back to the same point.
  hand->Wait(0.05f);
  hand->Press(at);
  ASSERT_EQ(Floor().script_MovingObjectController->GetMoveObject(), &head.Object());
  const float angle = head.Object().Rotation();
  hand->Wait(0.6f);
  // Compared exactly, since a wobble that ran on in the hand would have turned the head during the
  // wait.
  EXPECT_EQ(head.Object().Rotation(), angle);
  hand->Release();
}

TEST_F(SquirrelTest, ASkippedSquirrelKeepsHisFloorAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  // After a skip, a tap on him must not start the treatment while the floor is still waiting.
  hand->Tap(squirrel->selfAnim->Bounds().Centre());
  hand->Wait(0.5f);
  EXPECT_FALSE(Piece(bucket).IsActive());
  EXPECT_TRUE(Floor().script_MovingObjectController->isWaitForMove);

  ComeBack();
  hand->Tap(PlaceOf(TheBat()));
  EXPECT_TRUE(Piece(bucket).IsActive());
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(SquirrelTest, ADropThatFellOnlyAShortWayStillGrowsToFullSizeWhenItIsReused) {
  Begin();
  auto& can = *squirrel->GetMedicalItem<SquirrelWateringCanController>(watering_can);
  SquirrelDrop& drop = can.getObject();
  drop.Object().SetPosition({0, 0, 0});
  drop.DropDown({0, -30, 0});  // back in the can before it has grown
  hand->Wait(0.2f);
  // The can must hand out the very same drop, or the second fall would say nothing about reuse.
  // The first fall, only 30 long, cut its growth short; the second, 300 long, has to finish it.
  ASSERT_EQ(&can.getObject(), &drop);
  drop.DropDown({0, -300, 0});
  hand->Wait(0.5f);
  EXPECT_NEAR(drop.Object().LocalScale().x, 1, 1e-4f);
}

TEST_F(SquirrelTest, TheWateringCanFliesBackIntoTheBagAtItsOwnSize) {
  Begin();
  const auto& seed = *squirrel->GetMedicalItem<SquirrelGrain>(grain);
  const Ref<SceneObject> can = Piece(watering_can);
  float smallest = 1;
  ASSERT_TRUE(PlayUntil([&] {
    // The scale counts only once the flower is fully grown, and the can is tested first because it
    // is gone by the last call. Starting from 1, smallest can only record shrinking.
    if (can && seed.IsGrowUpComplete()) smallest = std::min(smallest, can->LocalScale().x);
    return !can;
  }));
  EXPECT_NEAR(smallest, 1, 1e-4f);
}

// The parameter says whether the hand plays by touch (true) or by mouse (false).
class SquirrelWithAToddlerTest : public SquirrelTest, public ::testing::WithParamInterface<bool> {};

// Moments of careful play, cut short by taps and drags anywhere below the corner buttons.
TEST_P(SquirrelWithAToddlerTest, CanAlwaysBeHealed) {
  options.touch = GetParam();
  Begin();
  // A fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
  RandomSource dice(11);
  const auto anywhere = [&] {
    const Rect view = Camera::Main().View();
    return Vec2{dice.Real(view.Left() + 1, view.Right() - 1), dice.Real(view.Bottom() + 1, view.Top() - 160)};
  };
  for (int round = 0; round < 150; ++round) {
    if (PlayUntil([&] { return IsMeetingOver(); }, dice.Real(0.1f, 2))) return;
    // Careful play may be cut off in the middle of a drag, so what is held is first flung
    // somewhere and let go.
    if (hand->IsDown()) hand->MoveTo(anywhere(), 4000);
    hand->Release();
    if (IsMeetingOver()) return;
    hand->Press(anywhere());
    hand->MoveTo(anywhere(), 2000);
    hand->Release();
  }
  // Reached only if 150 disturbed rounds did not finish the meeting; undisturbed play must then be
  // able to.
  EXPECT_TRUE(PlayToTheEnd());
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, SquirrelWithAToddlerTest, ::testing::Bool());

}  // namespace
}  // namespace pip
