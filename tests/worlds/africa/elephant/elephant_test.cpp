/*
 * These tests play the elephant's whole treatment in the real Africa scene, by a simulated hand.
 * Begin meets her and must come first, because the pieces and controllers are reached through the
 * elephant that it stores. Most tests then let the careful player bring the game to a certain
 * moment, take over the hand to do something awkward, and check the outcome. Several hand the game
 * back afterwards to show that it can still be finished.
 */
#include "worlds/africa/elephant/elephant.h"

#include "engine/camera.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/medical/medical_cream.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;
using ::testing::ElementsAreArray;

class ElephantTest : public MeetingTest {
 protected:
  static constexpr float kAboveTheSpots = 60;

  void Begin() { elephant = Meet<Africa_Animals_Elephant>(BuildAfricaScene); }

  SceneObject& Piece(MEDICAL_ITEMS_TYPE type) { return elephant->GetMedicalItem(type)->Object(); }

  // Returns with the piece still in the hand, so the caller goes on with the same gesture. A
  // failed ASSERT leaves only this helper and not the test that called it.
  void PlayUntilHolding(MEDICAL_ITEMS_TYPE type) {
    ASSERT_TRUE(PlayUntil([&] { return Drag().GetMoveObject() == &Piece(type); }));
  }
  // Carries what is in the hand so that its middle is there, and lets go. It goes by way of the top of the
  // view, where it passes none of the spots that it treats.
  void DropAt(SceneObject& held, Vec2 place) {
    // Measured anew at every use, because the sprite moves, and may turn, while it is carried.
    const auto middle = [&] { return held.Get<Sprite>()->Bounds().Centre(); };
    const float high = Camera::Main().View().Top() - kAboveTheSpots;
    // Straight up, across, then down: a direct path could brush a spot and treat it by accident.
    hand->Carry(middle, {middle().x, high});
    hand->Carry(middle, {place.x, high});
    hand->Carry(middle, place);
    hand->Release();
    hand->Wait(1);
  }

  Ref<Africa_Animals_Elephant> elephant;
};

// Heard lists a sound that follows itself once, so the repeats for pimples and sores are counted
// apart.
TEST_F(ElephantTest, AFullTreatmentIsHeardInOrderAndLeavesNothingBehind) {
  Begin();
  // Lets the opening voices finish first, so that the sounds of play cannot mix into their order.
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "AFRICA_FIND_ELEPHANT", "ANIMAL_SAD_ELEPHANT", "AFRICA_PROBLEM_ELEPHANT",
      "STAR_BELL", "BOX_SHAKE", "BOX_OPEN", "AFRICA_ELEPHANT_CLEAN", "ITEM_NAPKIN", "ITEM_RUB",
      "BUCKET", "TRUE", "ITEM_BUCKET",
      "STAR_BELL", "BOX_SHAKE", "BOX_OPEN", "AFRICA_ELEPHANT_SPOT", "STAR_BUBBLE", "TOOL_OTHER", "TOOL_WATER", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AFRICA_ELEPHANT_SCRATCH", "TOOL_OTHER", "ITEM_PAINT", "TRUE",
      "AFRICA_ELEPHANT_BOW", "STAR_BUBBLE", "STAR_BELL", "TRUE",
      "HELP", "AFRICA_HELP_ELEPHANT", "ANIMAL_HAPPY_ELEPHANT"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("TOOL_WATER"), 4);  // once for each pimple
  EXPECT_EQ(TimesHeard("ITEM_PAINT"), 3);  // and for each sore

  // The references turn empty when their pieces are destroyed.
  for (const auto& piece : elephant->list_MedicalItem) EXPECT_FALSE(piece);
  for (const Sprite* sprite : elephant->Object().GetAllInChildren<Sprite>()) {
    EXPECT_EQ(sprite->colour.a, 0) << sprite->Object().name;
  }
  EXPECT_EQ(elephant->script_Africa_Animals_ElephantAnimation->SelfFaceStatus(), FACE_STATUS::normal);
}

// The patch counts as mud until its alpha is 0, so a faint remainder must be drawn much stronger
// than its alpha: below 0.025 it still shows at over 0.3.
TEST_F(ElephantTest, MudThatStillCountsCanBeSeen) {
  Begin();
  const Sprite& mud = *elephant->script_ElephantDirtyController->list_DirtySprites.front();
  // Reads the alpha that really goes into the vertices, drawn into a list of its own. A patch that
  // draws nothing counts as 0.
  const auto opacity = [&] {
    DrawList list;
    Canvas canvas(list, Camera::Main().View());
    mud.Draw(canvas);
    return list.vertices.empty() ? 0 : list.vertices.front().colour.a;
  };
  ASSERT_TRUE(PlayUntil([&] { return mud.colour.a < 0.025f; }));
  EXPECT_GT(opacity(), 0.3f);
  ASSERT_TRUE(PlayUntil([&] { return mud.colour.a <= 0; }));
  EXPECT_EQ(opacity(), 0);
}

TEST_F(ElephantTest, TheBucketDoesNotTakeTheSpoonBeforeItHasCome) {
  Begin();
  PlayUntilHolding(spoon);
  const Ref<SceneObject> tool = Piece(spoon);
  hand->Carry(*tool, Piece(bucket).Position().xy());
  // Proves that the spoon lies where the bucket would accept it, so that staying draggable
  // afterwards is due to the bucket not having come yet.
  ASSERT_TRUE(elephant->GetMedicalItem<MedicalBucket>(bucket)->IsContainsCheck(*tool));
  hand->Release();
  hand->Wait(2);

  EXPECT_EQ(playtest::FirstDraggable(Drag()), tool.Get());
  EXPECT_TRUE(PlayToTheEnd());
}

// A smaller z is nearer to the viewer, so a tool in front of the bat or the bag has the lower
// value.
TEST_F(ElephantTest, AnUnfinishedToolIsLeftInViewAndNeverBehindTheBatOrTheBag) {
  Begin();
  for (const auto type : {spoon, cream, swab}) {
    PlayUntilHolding(type);
    SceneObject& tool = Piece(type);
    SCOPED_TRACE(tool.name);
    const Rect view = Camera::Main().View();
    // Puts the tool's middle 5 units inside the lower right corner, so that much of it would hang
    // out of view if it stayed there.
    DropAt(tool, {view.Right() - 5, view.Bottom() + 5});
    EXPECT_EQ(tool.Position().z, depth::kTools);
    const Rect box = tool.Get<Sprite>()->Bounds();
    EXPECT_LE(box.Right(), view.Right() + 0.1f);
    EXPECT_GE(box.Bottom(), view.Bottom() - 0.1f);

    for (const SceneObject* cover : {&TheBat().Object(), &Piece(bag)}) {
      // DropAt has let go, so the tool must be picked up again for each cover. The first drop used
      // the grip left by PlayUntilHolding.
      ASSERT_TRUE(playtest::PickUp(*hand, Drag(), tool));
      DropAt(tool, cover->Position().xy());
      EXPECT_LT(tool.Position().z, cover->Position().z);
    }
  }
}

// A child holds the tube or the swab where it is drawn and puts the finger on each spot in turn.
TEST_F(ElephantTest, ACreamOrSwabHeldByItsMiddleTreatsTheSpotUnderTheFinger) {
  Begin();
  // The centres of the spots still to be treated. A pimple drops out as soon as it begins to fade,
  // a sore once it is marked as treated.
  const auto spotsLeft = [&](MEDICAL_ITEMS_TYPE type) {
    std::vector<Vec2> spots;
    if (type == cream) {
      for (const auto& pimple : elephant->script_ElephantPimplesController->list_PimplesSprites) {
        if (pimple->colour.a >= 1) spots.push_back(pimple->Bounds().Centre());
      }
    } else {
      for (const auto& sore : elephant->script_ElephantSoresController->list_Sores) {
        if (!sore->IsTreat()) spots.push_back(sore->selfSprite->Bounds().Centre());
      }
    }
    return spots;
  };
  for (const auto type : {cream, swab}) {
    SceneObject& tool = Piece(type);
    SCOPED_TRACE(tool.name);
    ASSERT_TRUE(
        PlayUntil([&] { return playtest::FirstDraggable(Drag()) == &tool && !Drag().isWaitForMove; }));
    // The player may have stopped in the middle of a gesture, and the tool has to be picked up
    // afresh by its middle.
    hand->Release();
    const std::size_t count = spotsLeft(type).size();
    ASSERT_GT(count, 1u);
    ASSERT_TRUE(playtest::PickUp(*hand, Drag(), tool));
    hand->Wait(0.3f);  // it has turned in the hand
    // The number of tries is fixed beforehand: four pimples allow four moves. A spot that is not
    // treated stays first in the list and uses up the tries, so the test fails and does not loop
    // for ever.
    for (std::size_t spot = 0; spot < count && !spotsLeft(type).empty(); ++spot) {
      hand->MoveTo(spotsLeft(type).front());
      hand->MoveTo(hand->Position() + Vec2{4, 4});
    }
    EXPECT_THAT(spotsLeft(type), ::testing::IsEmpty());
    hand->Release();
  }
}

TEST_F(ElephantTest, ThePressThatUncapsTheCreamDoesNotDragIt) {
  Begin();
  const Ref<MedicalCream> tube = elephant->GetMedicalItem<MedicalCream>(cream);
  // The cap leaves its parent when the tube is opened. The loop stops at that instant, with the
  // finger still down, and the move below belongs to the same press.
  ASSERT_TRUE(PlayUntil([&] { return !tube->creamCapSprite->Object().Parent(); }));
  const Vec3 place = tube->Object().Position();
  hand->MoveTo(hand->Position() + Vec2{200, 100}, 300);
  EXPECT_EQ(tube->Object().Position(), place);
  EXPECT_TRUE(hand->WaitUntil([&] { return !tube->creamCapSprite; }, 10));
}

TEST_F(ElephantTest, TheChosenBowMayBeLaidAsideAndIsTheOneThatIsWorn) {
  Begin();
  const Ref<ElephantGiftBox> box = elephant->script_ElephantGiftBox;
  const MovingObjectController& drag = *box->script_MovingObjectController;
  ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(drag) != nullptr; }));
  // Any but the one that the bone is drawn with.
  SceneObject& bow = *box->Gifts()[box->Gifts()[4]->Get<Sprite>()->ImageName() == "bow1" ? 8 : 4];
  // Copied now, because the bow is destroyed when it is put on.
  const std::string image = bow.Get<Sprite>()->ImageName();
  const Bone& worn = *elephant->selfAnim->FindBone("Bow");

  ASSERT_TRUE(playtest::PickUp(*hand, drag, bow));
  // Dropped away from her head, the bow must stay unworn and in front of the bat, where it can be
  // picked up again.
  DropAt(bow, PlaceOf(TheBat()));
  hand->Wait(3);
  EXPECT_FALSE(worn.shown);
  EXPECT_LT(bow.Position().z, TheBat().Object().Position().z);

  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  ASSERT_TRUE(playtest::PickUp(*hand, drag, bow));
  // A bow under the menu button could not be grasped, so it must come to rest wholly below it.
  DropAt(bow, home.Centre());
  EXPECT_LE(bow.Get<Sprite>()->Bounds().Top(), home.Bottom() + 0.1f);

  ASSERT_TRUE(PlayToTheEnd());
  EXPECT_TRUE(worn.shown);
  EXPECT_EQ(worn.ImageName(), image);
}

// The box has long gone while the finger still holds the bow over her head: it must not look worn yet.
TEST_F(ElephantTest, ABowHeldOverTheHeadIsWornOnlyOnceLetGo) {
  Begin();
  const Ref<ElephantGiftBox> box = elephant->script_ElephantGiftBox;
  const MovingObjectController& drag = *box->script_MovingObjectController;
  ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(drag) != nullptr; }));
  hand->Release();
  // A Ref and not a plain reference, since the bow is expected to vanish at the end and the test
  // asks whether it has.
  const Ref<SceneObject> bow = box->Gifts()[5];
  Bone& worn = *elephant->selfAnim->FindBone("Bow");
  const float wornScale = worn.Object().WorldScale().x;

  ASSERT_TRUE(playtest::PickUp(*hand, drag, *bow));
  hand->Carry(*bow, worn.Object().Position().xy());
  hand->Wait(2);
  // The top of the box is below the view, so the box has left while the bow is still held.
  EXPECT_LE(box->selfSprite->Bounds().Top(), Camera::Main().View().Bottom() + 0.1f);
  EXPECT_FALSE(worn.shown);
  ASSERT_TRUE(bow);
  EXPECT_GT(bow->WorldScale().x, wornScale * 1.15f);  // the same image, drawn larger in the hand

  hand->Release();
  // The swap comes with the release itself, with no wait: the bone shows the bow and the held
  // object is gone.
  EXPECT_TRUE(worn.shown);
  EXPECT_FALSE(bow);
}

// After a skip, taps on her or on the bat must not bring out the bag. Once the bat has been away
// and come back, the same tap on the bat does, and no skip button is offered.
TEST_F(ElephantTest, ASkippedElephantIgnoresTapsAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  hand->Tap(elephant->selfAnim->Bounds().Centre());
  hand->Tap(PlaceOf(TheBat()));
  hand->Wait(0.5f);
  EXPECT_FALSE(Piece(bag).IsActive());

  ComeBack();
  hand->Tap(PlaceOf(TheBat()));
  EXPECT_TRUE(Piece(bag).IsActive());
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
  EXPECT_TRUE(PlayToTheEnd());
}

class ElephantWithAToddlerTest : public ElephantTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ElephantWithAToddlerTest, CanAlwaysBeHealed) {
  // Must be set before Begin, which builds the session.
  options.touch = GetParam();
  Begin();
  // The fixed seed gives the same taps and drops on each run, so a failure can be repeated.
  EXPECT_TRUE(PlayLikeAToddler(7));
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, ElephantWithAToddlerTest, ::testing::Bool());

}  // namespace
}  // namespace pip
