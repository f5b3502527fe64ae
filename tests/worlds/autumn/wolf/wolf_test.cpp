/*
 * Plays the wolf's meeting in the autumn scene with a simulated hand and checks the sounds heard,
 * where the tools come to rest and the state the wolf is left in. Begin has to come first in a
 * test, because it fills the `wolf` handle that the rest reads. A test then plays through, or
 * stops at a chosen moment with PlayUntil, interferes by hand and checks the result. Several end
 * with PlayToTheEnd, which proves that the interference did not block the treatment.
 */
#include "worlds/autumn/wolf/wolf.h"

#include "engine/camera.h"
#include "framework/anim/skeleton_anim_tools.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/medical/medical_toothbrush.h"
#include "journey/medical/medical_toothpaste.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/autumn/autumn_scene.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;
using ::testing::ElementsAreArray;

class WolfTest : public MeetingTest {
 protected:
  void Begin() { wolf = Meet<Autumn_Animals_Wolf>(BuildAutumnScene); }

  // Dereferences the piece at once, so call it only while the wolf still has one of that type.
  // Conditions that may run earlier test GetMedicalItem for null first.
  SceneObject& Piece(MEDICAL_ITEMS_TYPE type) { return wolf->GetMedicalItem(type)->Object(); }

  Ref<Autumn_Animals_Wolf> wolf;
};

TEST_F(WolfTest, AFullTreatmentIsHeardInOrderAndLeavesNothingBehind) {
  Begin();
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "AUTUMN_FIND_WOLF", "ANIMAL_SAD_WOLF", "AUTUMN_PROBLEM_WOLF",
      "STAR_BELL", "BOX_SHAKE", "BOX_OPEN", "AUTUMN_WOLF_TWEEZERS",
      "TOOL_METALL", "ITEM_BUCKET", "TOOL_METALL", "ITEM_BUCKET", "TOOL_METALL", "ITEM_BUCKET", "TOOL_METALL", "ITEM_BUCKET",
      "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_WOLF_STONE", "TOOL_METALL", "ITEM_STONE", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_WOLF_TOOTHPASTE", "TOOL_OTHER", "TOOL_WATER",
      "TOOL_METALL", "ITEM_TOOTH_CLEAN", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_WOLF_CARIES", "TOOL_METALL", "ITEM_DENTIST", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_WOLF_PLOMB", "STAR_BELL", "TRUE",
      "ANIMAL_HAPPY_WOLF", "HELP", "AUTUMN_HELP_WOLF"}));
  // clang-format on
  for (const auto& piece : wolf->list_MedicalItem) EXPECT_FALSE(piece);
  EXPECT_FALSE(wolf->script_WolfMouthController->Object().IsActive());
  EXPECT_TRUE(wolf->selfAnim->Object().IsActive());
  EXPECT_FALSE(SkeletonAnimTools::GetBone(*wolf->selfAnim, "Bandage")->shown);
  EXPECT_EQ(wolf->selfAnim->Object().LocalPosition(), Vec3{});
}

TEST_F(WolfTest, ATubeLetGoOutOfReachIsLaidInViewAndClearOfTheHomeButton) {
  Begin();
  ASSERT_TRUE(PlayUntil(
      [&] { return wolf->GetMedicalItem(toothpaste) && Drag().GetMoveObject() == &Piece(toothpaste); }));
  SceneObject& tube = Piece(toothpaste);
  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  const Rect view = Camera::Main().View();
  // The first place is the button the tube must avoid; the second lies 5 units inside the lower
  // left corner, so the left and bottom edges are tried together.
  for (const Vec2 place : {home.Centre(), Vec2{view.Left() + 5, view.Bottom() + 5}}) {
    // After a release the tube has to be picked up again, which also shows that it can be taken
    // from where it was laid.
    if (!hand->IsDown()) {
      ASSERT_TRUE(playtest::PickUp(*hand, Drag(), tube));
    }
    hand->Carry(tube, place);
    hand->Release();
    hand->Wait(1.5f);
    const Rect rest = tube.Get<Sprite>()->Bounds();
    // The button's box loses 0.1 on each side, so a tube that merely touches its edge does not
    // count as overlapping.
    const Rect under = Rect::Around(home.Centre(), home.Size() - Vec2{0.2f, 0.2f});
    EXPECT_FALSE(rest.Overlaps(under));
    EXPECT_GE(rest.Left(), view.Left() - 0.1f);
    EXPECT_GE(rest.Bottom(), view.Bottom() - 0.1f);
    EXPECT_NEAR(tube.Rotation(), 0, 0.01f);
  }
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(WolfTest, TheBrushCannotBeTakenUntilTheTubeHasPutPasteOnItAndFlownBack) {
  Begin();
  ASSERT_TRUE(PlayUntil([&] {
    const MedicalMain* tube = wolf->GetMedicalItem(toothpaste);
    return tube && playtest::FirstDraggable(Drag()) == &tube->Object();
  }));
  SceneObject& brush = Piece(toothbrush);
  hand->Release();
  hand->Wait(0.5f);
  EXPECT_FALSE(playtest::PickUp(*hand, Drag(), brush));
  ASSERT_TRUE(PlayUntil([&] { return !wolf->GetMedicalItem(toothpaste); }));
  // The squeeze ends at a y scale of 0.5, so 0.49 accepts only paste that is practically fully
  // grown.
  EXPECT_GT(wolf->GetMedicalItem<MedicalToothbrush>(toothbrush)->spriteToothPaste->Object().LocalScale().y,
            0.49f);
  EXPECT_TRUE(playtest::PickUp(*hand, Drag(), brush));
}

TEST_F(WolfTest, ASkippedWolfIgnoresTapsAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  // Neither tap may start anything; the wait gives a wrong reaction time to show.
  hand->Tap(wolf->selfAnim->Bounds().Centre());
  hand->Tap(PlaceOf(TheBat()));
  hand->Wait(1.5f);
  EXPECT_EQ(wolf->selfAnim->Object().LocalPosition(), Vec3{});
  EXPECT_FALSE(wolf->script_WolfMouthController->Object().IsActive());

  ComeBack();
  hand->Tap(PlaceOf(TheBat()));
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
  EXPECT_TRUE(PlayToTheEnd());
}

class WolfWithAToddlerTest : public WolfTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WolfWithAToddlerTest, CanAlwaysBeHealed) {
  // Set before Begin, so that the whole meeting is played with one kind of input.
  options.touch = GetParam();
  Begin();
  EXPECT_TRUE(PlayLikeAToddler(11));
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, WolfWithAToddlerTest, ::testing::Bool());

}  // namespace
}  // namespace pip
