#include "worlds/sea/jellyfish/jellyfish.h"

#include <cmath>
#include <optional>

#include "engine/camera.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/sea/sea_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAreArray;

class JellyfishTest : public MeetingTest {
 protected:
  void Begin() { jellyfish = Meet<Sea_Animals_Jellyfish>(BuildSeaScene); }

  Sea_Animals_JellyfishAnimation& Animation() const {
    return *jellyfish->script_Sea_Animals_JellyfishAnimation;
  }
  JellyfishMove& Lift() const { return *jellyfish->script_JellyfishMove; }
  MovingObjectController& LiftDrag() const { return *Lift().script_MovingObjectController; }
  MovingObjectController& AlgaeDrag() const {
    return *jellyfish->script_JellyfishAlgaeController->script_MovingObjectController;
  }
  SceneObject& Body() const { return Lift().Object(); }
  Rect Bell() const { return jellyfish->selfAnim->FindBone("BodyUp")->Bounds(); }
  // Plays until a stage has begun, and then only waits, until `landed` of its tablets can be taken.
  void PlayUntilStage(int stage, int landed = 0) {
    ASSERT_TRUE(PlayUntil([&] { return jellyfish->tabletsGenCount == stage; }));
    hand->Release();
    ASSERT_TRUE(hand->WaitUntil([&] { return Drag().GetObjectGOCount() >= landed; }, 3));
  }

  Ref<Sea_Animals_Jellyfish> jellyfish;
};

TEST_F(JellyfishTest, AFullTreatmentIsHeardInOrderAndEndsWithHerGone) {
  Begin();
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // The bag's tap starts the first stage before the bag says it has opened.
  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "SEA_FIND_JELLYFISH", "ANIMAL_SAD_JELLYFISH", "SEA_PROBLEM_JELLYFISH", "SEA_JELLYFISH_ALGAE",
      "ITEM_BUCKET", "TRUE", "SEA_JELLYFISH_SEA", "ITEM_SPLASH", "TRUE",
      "STAR_BELL", "BOX_SHAKE", "STAR_BUBBLE", "BOX_OPEN", "STAR_BUBBLE", "SEA_JELLYFISH_TABLET",
      "TRUE", "ITEM_SWALLOWING", "STAR_BUBBLE", "TRUE", "ITEM_SWALLOWING", "STAR_BUBBLE", "TRUE", "ITEM_SWALLOWING",
      "STAR_BUBBLE", "TRUE", "ITEM_SWALLOWING", "STAR_BUBBLE", "TRUE", "ITEM_SWALLOWING",
      "ANIMAL_HAPPY_JELLYFISH", "HELP", "SEA_HELP_JELLYFISH"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("ITEM_BUCKET"), JellyfishAlgaeController::kAlgae);
  EXPECT_EQ(TimesHeard("ITEM_SWALLOWING"), Sea_Animals_Jellyfish::MAX_TABLETS_COUNT);
  EXPECT_EQ(jellyfish->tabletsGenCount, Sea_Animals_Jellyfish::MAX_TABLETS_COUNT);
  EXPECT_TRUE(jellyfish->list_Tablets.empty());
  EXPECT_FALSE(jellyfish->selfAnim);
  EXPECT_FALSE(jellyfish->GetMedicalItem(MEDICAL_ITEMS_TYPE::bag));
}

TEST_F(JellyfishTest, TheSeaweedLiesAtAnglesApartAndTheSkipButtonGoesWithTheFirstPiece) {
  Begin();
  const auto& algae = jellyfish->script_JellyfishAlgaeController->list_Algaes;
  ASSERT_EQ(algae.size(), 5u);
  for (std::size_t i = 0; i < algae.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // The plain difference: 2 and 358 count as far apart.
      EXPECT_GE(std::abs(algae[i]->Object().LocalRotation() - algae[j]->Object().LocalRotation()),
                JellyfishAlgaeController::kApart);
    }
  }
  EXPECT_TRUE(LiftDrag().isWaitForMove);  // she cannot be lifted under the seaweed
  ASSERT_TRUE(TheLevel().buttonSkip->IsShow());
  SceneObject& top = algae.back()->Object();  // the last laid lies over the others
  Drop(AlgaeDrag(), top, top.Position().xy() + Vec2{-150, -100});
  hand->Wait(1);
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
  EXPECT_EQ(algae.size(), 4u);
}

TEST_F(JellyfishTest, ASkippedJellyfishKeepsHerSeaweedAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  EXPECT_TRUE(AlgaeDrag().isWaitForMove);
  const auto& algae = jellyfish->script_JellyfishAlgaeController->list_Algaes;
  EXPECT_FALSE(playtest::PickUp(*hand, AlgaeDrag(), algae.front()->Object()));
  EXPECT_EQ(algae.size(), 5u);

  ComeBack();
  EXPECT_FALSE(AlgaeDrag().isWaitForMove);
  EXPECT_TRUE(PlayToTheEnd());
}

// A finger cannot leave the view, so the rise counts from the grab: held by the top of her bell, which lies
// above the camera's middle, she still comes free of the sand. A short lift puts her back where she was.
TEST_F(JellyfishTest, SheIsLiftedFromWhereverSheIsHeldAndPutBackWhenLiftedTooLittle) {
  Begin();
  ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(LiftDrag()) != nullptr; }));
  hand->Release();
  const Vec3 start = Body().Position();
  const Rect view = Camera::Main().View();

  hand->Press(Bell().Centre());
  ASSERT_EQ(LiftDrag().GetMoveObject(), &Body());
  hand->MoveTo(hand->Position() + Vec2{0, 200});
  hand->Release();
  hand->Wait(0.1f);
  EXPECT_NEAR(Distance(Body().Position().xy(), start.xy()), 0, 0.5f);
  EXPECT_FALSE(LiftDrag().GetListGO().empty());

  const Vec2 top{Bell().Centre().x, Bell().Top() - 25};
  ASSERT_GT(top.y, view.Centre().y);
  hand->Press(top);
  ASSERT_EQ(LiftDrag().GetMoveObject(), &Body());
  hand->MoveTo({top.x, view.Top() - JellyfishMove::kRoomAtTheTop + 10});
  hand->Release();
  EXPECT_TRUE(LiftDrag().GetListGO().empty());
  ASSERT_TRUE(PlayUntil([&] { return Lift().isJellyfishComplete && Lift().isCameraComplete; }, 10));
  EXPECT_NEAR(Camera::Main().Position().y, view.Centre().y + JellyfishMove::kCameraRise, 0.5f);
}

// In each stage one tablet of four is hers in both colour and pattern, no two are alike, and her next colour
// and pattern both differ from the last.
TEST_F(JellyfishTest, EachStageHasOneRightTabletAndANewColourAndPattern) {
  Begin();
  std::optional<JellyfishColorPattern> before;
  for (int stage = 1; stage <= Sea_Animals_Jellyfish::MAX_TABLETS_COUNT; ++stage) {
    PlayUntilStage(stage);
    ASSERT_EQ(jellyfish->list_Tablets.size(), 4u);
    const JellyfishColorPattern own = Animation().GetCurrentType();
    const auto& tablets = jellyfish->list_Tablets;
    int right = 0;
    for (std::size_t i = 0; i < tablets.size(); ++i) {
      right += tablets[i]->Type() == own;
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(tablets[i]->Type() == tablets[j]->Type());
    }
    EXPECT_EQ(right, 1);
    if (before) {
      EXPECT_NE(own.colorId, before->colorId);
      EXPECT_NE(own.patternId, before->patternId);
    }
    before = own;
  }
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(JellyfishTest, ATabletOnHerThatIsNotHersOrOneBesideHerGoesBackWhereItWasTaken) {
  Begin();
  PlayUntilStage(1, 4);
  const JellyfishColorPattern own = Animation().GetCurrentType();
  Ref<JellyfishTablet> wrong;
  for (const auto& tablet : jellyfish->list_Tablets) {
    if (!(tablet->Type() == own)) wrong = tablet;
  }
  const Vec3 start = wrong->Object().Position();
  Forget();
  Drop(Drag(), wrong->Object(), Bell().Centre());
  hand->Wait(0.1f);
  EXPECT_THAT(Heard(), ElementsAreArray({"FALSE"}));
  EXPECT_NEAR(Distance(wrong->Object().Position(), start), 0, 0.5f);

  Drop(Drag(), wrong->Object(), {Bell().Left() - 150, Bell().Centre().y});
  EXPECT_EQ(Animation().SelfFaceStatus(), FACE_STATUS::sad);
  EXPECT_NEAR(Distance(wrong->Object().Position(), start), 0, 0.5f);
  EXPECT_EQ(Drag().GetObjectGOCount(), 4);
  EXPECT_EQ(jellyfish->tabletsGenCount, 1);
}

// A tablet still dropping in when the right one is fed never becomes one to take, and a press on any that
// are leaving stops none of them: the next stage comes all the same.
TEST_F(JellyfishTest, TabletsThatAreLeavingCanNeitherBeTakenNorStopped) {
  Begin();
  bool seen = false;
  for (int stage = 1; stage <= Sea_Animals_Jellyfish::MAX_TABLETS_COUNT && !seen; ++stage) {
    PlayUntilStage(stage);
    const Ref<JellyfishTablet> right = jellyfish->list_Tablets.front();
    ASSERT_TRUE(hand->WaitUntil([&] { return !right->IsComing(); }, 3));
    Ref<JellyfishTablet> late;
    for (const auto& tablet : jellyfish->list_Tablets) {
      if (tablet->IsComing()) late = tablet;
    }
    seen = static_cast<bool>(late);
    Drop(Drag(), right->Object(), Bell().Centre());
    ASSERT_EQ(Drag().GetObjectGOCount(), 0);
    if (late) {
      hand->Press(late->Object().Position().xy());
      for (int step = 0; step < 120 && late; ++step) {
        hand->Wait(1.f / 60);
        EXPECT_EQ(Drag().GetObjectGOCount(), 0);
      }
      hand->Release();
      EXPECT_FALSE(late);  // it has left and gone
    }
    ASSERT_TRUE(PlayUntil([&] { return jellyfish->tabletsGenCount == stage + 1 || IsMeetingOver(); }, 10));
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace pip
