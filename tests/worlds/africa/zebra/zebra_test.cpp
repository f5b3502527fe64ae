/*
 * Plays the zebra's two tasks, painting her stripes with a brush and then feeding her, and checks
 * sounds, colours and where things come to rest. A stripe is reached through the enum, while what
 * has been painted is read from the alpha of her "strip_" bones. Brush and foods go through the
 * same drag controller, so the helpers tell the stages apart by what can be dragged first. After a
 * stripe has been picked, WaitForTheBrush must come before the next pick, as a busy brush ignores
 * taps.
 */
#include "worlds/africa/zebra/zebra.h"

#include <set>

#include "engine/camera.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"

namespace pip {
namespace {

using enum ZebraStripsController::STRIPS;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ZebraTest : public MeetingTest {
 protected:
  void SetUp() override { zebra = Meet<Africa_Animals_Zebra>(BuildAfricaScene); }

  ZebraStripsController& Strips() { return *zebra->script_ZebraStripsController; }
  SceneObject& Brush() { return zebra->script_ZebraBrush->Object(); }
  Rect BrushBounds() { return zebra->script_ZebraBrush->selfSprite->Bounds(); }
  const std::vector<Ref<ZebraFood>>& Foods() { return zebra->script_ZebraFoodController->List_Food(); }

  ZebraStrip& Strip(ZebraStripsController::STRIPS type) {
    // The enum value is used directly as an index, so list_Strips must keep the order of STRIPS.
    return *Strips().list_Strips[static_cast<int>(type)];
  }
  // The second point of the stripe serves as the place to tap, so a stripe needs at least two.
  Vec2 Spot(ZebraStripsController::STRIPS type) { return Strip(type).list_Points[1]->Position().xy(); }
  // The limit sets the meaning: 0.01 counts whatever has begun to show, 1 counts just the bones in
  // full colour.
  int StripesWithAlpha(float least) {
    return static_cast<int>(std::ranges::count_if(zebra->selfAnim->Bones(), [least](const auto& bone) {
      return bone->Name().starts_with("strip_") && bone->colour.a >= least;
    }));
  }

  void PlayUntilTheBrushIsOut() {
    ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(Drag()) == &Brush(); }));
  }
  // After the last stripe the brush is put away, so an inactive brush ends the wait as well.
  void WaitForTheBrush() {
    ASSERT_TRUE(hand->WaitUntil([&] { return !Drag().isWaitForMove || !Brush().IsActive(); }, 10));
  }
  void PlayUntilTheFoodsAreUp() {
    ASSERT_TRUE(PlayUntil([&] { return !Foods().empty() && playtest::FirstDraggable(Drag()); }));
  }

  Ref<Africa_Animals_Zebra> zebra;
};

TEST_F(ZebraTest, AFullTreatmentIsHeardInOrderAndLeavesHerStriped) {
  EXPECT_EQ(StripesWithAlpha(0.01f), 0);
  WaitForSilence();
  PlayUntilTheFoodsAreUp();
  // The player brings the brush for the first stripe, and from then on may tap or bring it.
  std::vector<std::string> painting = Heard();
  // The erase below starts at the eighth sound, so there must be more than seven. The TOOL_WATER
  // that belongs to the first stripe is the seventh and is kept.
  ASSERT_GT(painting.size(), 7u);
  painting.erase(std::remove(painting.begin() + 7, painting.end(), "TOOL_WATER"), painting.end());
  // clang-format off
  EXPECT_THAT(painting, ElementsAreArray({
      "FIND", "AFRICA_FIND_ZEBRA", "ANIMAL_SAD_ZEBRA", "AFRICA_PROBLEM_ZEBRA",
      "BOX_OPEN", "AFRICA_ZEBRA_PAINT", "TOOL_WATER",
      "TRUE", "ITEM_PAINT", "TRUE", "ITEM_PAINT", "TRUE", "ITEM_PAINT", "TRUE", "ITEM_PAINT", "TRUE", "ITEM_PAINT",
      "ANIMAL_HAPPY_ZEBRA", "AFRICA_ZEBRA_EAT"}));
  // clang-format on
  EXPECT_EQ(StripesWithAlpha(1), 14);
  // Five strokes are heard above while 14 bones end in full colour, so one stroke can colour
  // several bones.
  EXPECT_FALSE(Brush().IsActive());

  Forget();
  ASSERT_TRUE(PlayToTheEnd());
  const auto food = StartsWith("FOOD_");
  const auto meal = Heard();
  // An ASSERT, because the indices below need the full list. A food takes four sounds, with its
  // name second: places 1, 5 and 9 must hold three different names.
  ASSERT_THAT(meal, ElementsAre("TOOL_OTHER", food, "EAT", "TRUE", "TOOL_OTHER", food, "EAT", "TRUE",
                                "TOOL_OTHER", food, "EAT", "TRUE", "HELP", "AFRICA_HELP_ZEBRA"));
  EXPECT_EQ((std::set{meal[1], meal[5], meal[9]}).size(), 3u);
  EXPECT_THAT(FindAll<ZebraFood>(), IsEmpty());
}

TEST_F(ZebraTest, ATapPaintsTheNearestStripeAndAfterAMinuteTheRestFollow) {
  PlayUntilTheBrushIsOut();
  Forget();
  // A tap on the mouth is no pick of a stripe. The reminder is silent too: 11 seconds would hold
  // two of them once a stripe has been painted.
  hand->Tap(zebra->selfAnim->FindBone("mouth")->Bounds().Centre());
  hand->Wait(11);
  EXPECT_EQ(Strips().GetActiveStripCount(), 0);
  EXPECT_THAT(Heard(), ::testing::Not(::testing::Contains("AFRICA_ZEBRA_STRIPS")));

  hand->Tap(Spot(body5));
  hand->Tap(Spot(body2));  // while the brush is busy
  WaitForTheBrush();
  EXPECT_FALSE(Strip(body5).Object().IsActive());
  EXPECT_EQ(zebra->selfAnim->FindBone("strip_5")->colour.a, 1);
  // The brush comes to rest 100 away from the last point of the stripe and not on it.
  EXPECT_NEAR(Distance(Brush().Position(), Strip(body5).list_Points.back()->Position()), 100, 0.1);

  for (int reminder = 0; reminder < 12; ++reminder) {
    Forget();
    // The extra 0.2 puts the end of each window just after a reminder, so that each window holds
    // exactly one. Together they last 5.2 + 11 * 5 = 60.2 seconds.
    hand->Wait(reminder == 0 ? 5.2f : 5);
    EXPECT_THAT(Heard(), ElementsAre("AFRICA_ZEBRA_STRIPS"));
  }
  // The minute alone paints nothing: it takes one more tap for the rest to follow.
  EXPECT_EQ(Strips().GetActiveStripCount(), 1);
  hand->Tap(Spot(head));
  WaitForTheBrush();
  Forget();
  hand->Wait(11);
  EXPECT_EQ(StripesWithAlpha(1), 14);
  EXPECT_THAT(Heard(), ElementsAre("ANIMAL_HAPPY_ZEBRA", "AFRICA_ZEBRA_EAT"));
}

TEST_F(ZebraTest, PickingAStripeLetsGoOfTheBrush) {
  PlayUntilTheBrushIsOut();
  // One press cannot do both, as taps are heard first. A click can, while a finger holds the brush.
  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), Brush()));
  // The events sent below carry screen positions, while Spot() gives a place in the world.
  const Vec2 stripe = Camera::Main().WorldToScreen(Spot(body4));
  // Sent straight to the machine, as the hand's finger is still down on the brush. Each event gets
  // a step of its own, so that press and release are both handled.
  for (const auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
    session->Machine().Send({.kind = kind, .position = stripe});
    session->Step();
  }
  hand->Release();
  ASSERT_EQ(Strips().GetActiveStripCount(), 1);
  WaitForTheBrush();

  // The brush must ignore a tap elsewhere: were it still held, it could follow the finger.
  const Vec3 rest = Brush().Position();
  hand->Tap(Camera::Main().Position().xy() + Vec2{-300, -300});
  hand->Wait(1);
  EXPECT_EQ(Brush().Position(), rest);
  EXPECT_EQ(Strips().GetActiveStripCount(), 1);
}

TEST_F(ZebraTest, TheBrushStaysInViewAndInFrontWhereverItEndsUp) {
  PlayUntilTheBrushIsOut();
  const Rect view = Camera::Main().View();
  // Half a brush's width is taken off at either side, so a brush whose position is at the edge of
  // this room is still in view across its full width.
  const Rect room = Rect::Around(view.Centre(), view.Size() - Vec2{BrushBounds().width, 0});
  for (const auto& strip : Strips().list_Strips) {
    const Vec3 end = strip->GeneratePath().back();
    EXPECT_TRUE(room.Contains(end.xy())) << strip->Object().name;
    EXPECT_LT(end.z, TheBat().Object().Position().z);
  }
  // Let go 120 above the view, the brush must end with its top edge level with the view's.
  Drop(Drag(), Brush(), {view.Centre().x - 200, view.Top() - 120});
  hand->Wait(1);
  EXPECT_NEAR(BrushBounds().Top(), view.Top(), 0.5);
  EXPECT_LT(Brush().Position().z, TheBat().Object().Position().z);

  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  Drop(Drag(), Brush(), home.Centre() - Vec2{0, BrushBounds().height / 2});
  hand->Wait(1);
  EXPECT_FALSE(home.Contains(BrushBounds().Centre()));
}

TEST_F(ZebraTest, AFoodThatIsRefusedOrDroppedBesideHerGoesBackIntoTheRow) {
  PlayUntilTheFoodsAreUp();
  WaitForSilence();
  std::set<FOOD_TYPE> refused;
  for (const auto& food : Foods()) {
    EXPECT_FALSE(zebra->selfAnim->Bounds().Contains(food->Object().Position().xy()));
    if (!ZebraFoodController::IsZebraEat(food->SelfType())) refused.insert(food->SelfType());
  }
  ASSERT_EQ(Foods().size(), 4u);
  // Four foods with three refused kinds leave at most one that she eats.
  ASSERT_EQ(refused.size(), 3u);

  // Returns the sounds of one drop. It waits for silence before reading them, since a food's name
  // and the refusal may come well after the drop, and it checks that the food is back at its exact
  // place, depth included.
  const auto offer = [&](SceneObject& food, Vec2 place) {
    const Vec3 home = food.Position();
    Forget();
    Drop(Drag(), food, place);
    hand->Wait();
    EXPECT_EQ(food.Position(), home);
    WaitForSilence();
    return Heard();
  };
  const Vec2 beside = Camera::Main().Position().xy() + Vec2{-300, -100};
  EXPECT_THAT(offer(Foods().front()->Object(), beside), ElementsAre("TOOL_OTHER"));
  // This needs the last food in the row to be one she refuses.
  EXPECT_THAT(offer(Foods().back()->Object(), zebra->selfAnim->Bounds().Centre()),
              ElementsAre("TOOL_OTHER", StartsWith("FOOD_"), "FALSE"));
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(ZebraTest, ASkipLeavesHerAsSheWasForTheNextMeeting) {
  PressSkip();
  hand->Tap(zebra->selfAnim->Bounds().Centre());
  ComeBack();
  // The tap made after the skip must have left no trace: no brush and no stripe, however faint.
  EXPECT_FALSE(Brush().IsActive());
  EXPECT_EQ(StripesWithAlpha(0.01f), 0);
  ASSERT_TRUE(PlayToTheEnd());
  EXPECT_EQ(StripesWithAlpha(1), 14);
}

}  // namespace
}  // namespace pip
