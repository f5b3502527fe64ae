/*
 * Plays the fish's meeting in the sea scene: she is lifted from the sand, treated with mixture,
 * spray and drops, and then plays ball. Dragging goes through three controllers: the fish's own
 * for the lift, the shared Drag() for the medical tools and the ball's own for the game. A gesture
 * has to be checked against the controller of its stage. Most tests stop play at one stage,
 * disturb it by hand and then finish the meeting to show that it still can be.
 */
#include "worlds/sea/fish/fish.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/level/meeting_words.h"
#include "journey/medical/medical_spray.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/sea/sea_scene.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;
using ::testing::ElementsAreArray;

class FishTest : public MeetingTest {
 protected:
  void Begin() { fish = Meet<Sea_Animals_Fish>(BuildSeaScene); }

  SceneObject& Body() const { return fish->script_Sea_Animals_FishAnimation->Object(); }
  // Takes the fish where it lies, lifts it by that much and lets go.
  void Lift(float height) {
    hand->Press(fish->selfAnim->Bounds().Centre());
    // ASSERT returns from this helper only, so the calling test carries on after a failure here;
    // the macro also requires the helper to return void.
    ASSERT_EQ(fish->script_FishMove->script_MovingObjectController->GetMoveObject(), &Body());
    hand->MoveTo(hand->Position() + Vec2{0, height});
    hand->Release();
  }
  // Stops with the hand still down and the tool in it, so the caller chooses whether to carry it
  // or let go.
  void PlayUntilHolding(MEDICAL_ITEMS_TYPE type) {
    ASSERT_TRUE(PlayUntil([&] {
      const MedicalMain* piece = fish->GetMedicalItem(type);
      return piece && Drag().GetMoveObject() == &piece->Object();
    }));
  }

  Ref<Sea_Animals_Fish> fish;
};

TEST_F(FishTest, AFullTreatmentIsHeardInOrderAndLeavesNothingBehind) {
  Begin();
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // The expected list names ITEM_BALL once although it sounds six times, so repeats have to be
  // counted separately with TimesHeard.
  std::vector<std::string> heard = Heard();
  std::erase(heard, "ITEM_LEAFS");  // the fish wiggles on the sand as long as it is left there
  // clang-format off
  EXPECT_THAT(heard, ElementsAreArray({
      // The bag comes when the bat has risen, while the fish may still be swimming to its place.
      "FIND", "SEA_FIND_FISH", "ANIMAL_SAD_FISH", "SEA_PROBLEM_FISH", "STAR_BELL", "ITEM_SPLASH", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "ITEM_GLASS", "SEA_FISH_MIXTURE",
      "TOOL_METALL", "TOOL_WATER", "ITEM_SWALLOWING", "TOOL_WATER", "ITEM_SWALLOWING", "TOOL_WATER",
      "ITEM_SWALLOWING", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "SEA_FISH_SPRAY", "TOOL_OTHER", "ITEM_SPRAY", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "SEA_FISH_DROPS", "TOOL_OTHER", "TOOL_WATER", "TRUE",
      "SEA_FISH_BALL", "ITEM_BALL", "TRUE", "ANIMAL_HAPPY_FISH", "ITEM_SPLASH",
      "HELP", "SEA_HELP_FISH"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("ITEM_BALL"), 6);  // out and back, three times
  EXPECT_EQ(fish->MixtureUseCount(), Sea_Animals_Fish::kSpoonfuls);
  // The spoonfuls must match exactly, but an eye may receive more drops than it needs.
  EXPECT_GE(fish->script_FishEyes->DropCountEyeLeft(), FishEyes::kDropsPerEye);
  EXPECT_GE(fish->script_FishEyes->DropCountEyeRight(), FishEyes::kDropsPerEye);
  for (const auto& piece : fish->list_MedicalItem) EXPECT_FALSE(piece);
  EXPECT_FALSE(fish->selfAnim);
  EXPECT_FALSE(fish->script_FishBall);
}

// Pip rises with the fish and flies on from that height, so every meeting of the sea must reach up to him.
TEST_F(FishTest, PipFliesOnRaisedAndStillMeetsEveryOtherAnimal) {
  Begin();
  const float waited = TheBat().Object().Position().y;
  ASSERT_TRUE(PlayToTheEnd());
  const float raised = TheBat().Object().Position().y;
  EXPECT_NEAR(raised - waited, 250, 0.5f);
  int others = 0;
  // Inactive meetings are searched too, since an animal that is switched off now must still be
  // reachable later.
  for (const AnimalsListener* meeting : FindAll<AnimalsListener>(Search::WithInactive)) {
    if (meeting->Object().tag == kStarsCloudTag || meeting->Object().Get<Sea_Animals_Fish>()) continue;
    const Rect trigger = meeting->selfCollider->Bounds();
    EXPECT_GE(trigger.Top(), 700) << meeting->Object().name;
    // Pip's new height has to lie strictly between the trigger's bottom and top, or he would fly
    // past the animal without meeting it.
    EXPECT_TRUE(trigger.Bottom() < raised && raised < trigger.Top()) << meeting->Object().name;
    ++others;
  }
  // The count keeps the loop honest: if the search found nothing, every check inside it would pass
  // unseen.
  EXPECT_EQ(others, 3);
}

TEST_F(FishTest, AFishLiftedTooLittleGoesBackAndWigglesAgain) {
  Begin();
  const Vec3 lying = Body().Position();
  const float camera = Camera::Main().Object().Position().y;
  // A lift of 150 is too little and one of 300, further down, is enough, so the height that frees
  // the fish lies between them.
  Lift(150);
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
  hand->Wait(1.5f);
  EXPECT_LT(Distance(Body().Position(), lying), 1);
  // The wiggle is recognised by a rotation tween on the body.
  EXPECT_TRUE(hand->WaitUntil([&] { return tween::Has(Body(), tween::Kind::Rotate); }, 2));

  // Lets the wiggle finish, so that the second lift starts from a fish at rest.
  hand->WaitUntil([&] { return !tween::Has(Body(), tween::Kind::Rotate); }, 2);
  Lift(300);
  ASSERT_TRUE(hand->WaitUntil([&] { return fish->GetMedicalItem(bag)->Object().IsActive(); }, 5));
  EXPECT_FLOAT_EQ(Camera::Main().Object().Position().y, camera + 460);
  EXPECT_TRUE(hand->WaitUntil([&] { return fish->selfAnim->IsPlaying("Swim"); }, 5));
  // Once she swims she can no longer be dragged, so a later press cannot pull her out of place.
  EXPECT_EQ(playtest::FirstDraggable(*fish->script_FishMove->script_MovingObjectController), nullptr);
}

// A press that comes while the cloud waits to fade must not stop that fade for good.
TEST_F(FishTest, TheSprayCloudFadesEvenWhenTheSprayIsPressedAgain) {
  Begin();
  PlayUntilHolding(spray);
  // The local name hides the enumerator, which is why the type is written in full. The handle also
  // lets the test follow the spray through several presses.
  const Ref<MedicalSpray> spray = fish->GetMedicalItem<MedicalSpray>(MEDICAL_ITEMS_TYPE::spray);
  hand->Release();
  hand->Wait(1);
  // One second after the release the cloud is still showing, so the next press falls within its
  // wait.
  ASSERT_TRUE(spray->IsRayShow());
  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), spray->Object()));
  hand->Release();
  EXPECT_TRUE(hand->WaitUntil([&] { return !spray->IsRayShow(); }, 4));
  EXPECT_EQ(spray->spriteRay->colour.a, 0);

  // Clears the sounds recorded so far, so that the single ITEM_SPRAY counted below can only come
  // from the new press.
  Forget();
  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), spray->Object()));
  hand->Wait(0.1f);
  EXPECT_EQ(TimesHeard("ITEM_SPRAY"), 1);
  EXPECT_TRUE(spray->IsRayShow());
  hand->Release();
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(FishTest, TheEyesHealOneByOneAsTheirThirdDropLands) {
  Begin();
  PlayUntilHolding(drops);
  const auto& drops = *fish->GetMedicalItem<MedicalDrops>(MEDICAL_ITEMS_TYPE::drops);
  const FishEyes& eyes = *fish->script_FishEyes;
  const auto& face = *fish->script_Sea_Animals_FishAnimation;
  // Carry brings the dropper's working point, not the hand, to 40 above the eye, so the drops fall
  // onto it.
  hand->Carry(*drops.workPointGO, eyes.eyeLeftPointGO->Position().xy() + Vec2{0, 40});
  // Drops leave at about 0 and 0.5 seconds and the third is due at 1, so 0.9 seconds must give
  // exactly two.
  hand->Wait(0.9f);
  EXPECT_EQ(eyes.DropCountEyeLeft(), 2);  // one at once, and one each half second
  // The count goes up when a drop leaves the dropper, while the face changes only when it lands;
  // the two are therefore waited for separately.
  ASSERT_TRUE(hand->WaitUntil([&] { return eyes.DropCountEyeLeft() == 3; }, 1));
  EXPECT_EQ(face.StrEyeClip(), "Eye_clip_Ill");  // until the third has landed
  EXPECT_TRUE(hand->WaitUntil([&] { return face.StrEyeClip() == "Eye_clip_Ill_Right"; }, 2));

  // The left eye is already healed, so the clip still names the right one as ill until its own
  // third drop lands.
  hand->Carry(*drops.workPointGO, eyes.eyeRightPointGO->Position().xy() + Vec2{0, 40});
  ASSERT_TRUE(hand->WaitUntil([&] { return eyes.DropCountEyeRight() == 3; }, 3));
  EXPECT_EQ(face.StrEyeClip(), "Eye_clip_Ill_Right");
  EXPECT_TRUE(hand->WaitUntil([&] { return face.StrEyeClip() == "Eye_clip"; }, 2));
  EXPECT_EQ(face.StrFaceNormal(), "FaceNormal");
  hand->Release();
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(FishTest, TheBallIsPulledNoFartherThanItsReach) {
  Begin();
  // The ball is tested before its controller is used, because the condition is also evaluated
  // while there may be no ball.
  ASSERT_TRUE(PlayUntil([&] {
    return fish->script_FishBall &&
           playtest::FirstDraggable(*fish->script_FishBall->script_MovingObjectController);
  }));
  SceneObject& ball = fish->script_FishBall->Object();
  const Vec2 rest = ball.Position().xy();
  ASSERT_TRUE(playtest::PickUp(*hand, *fish->script_FishBall->script_MovingObjectController, ball));
  // The hand goes about 316 units away, the root of 300 squared plus 100 squared, but the ball
  // must stop at kLongestPull from its rest.
  hand->MoveTo(rest + Vec2{-300, -100});
  EXPECT_NEAR(Distance(ball.Position().xy(), rest), FishBall::kLongestPull, 0.5f);
  hand->Release();
  // Letting go of a pulled ball counts as one play, even though the pull was cut short by the
  // limit.
  EXPECT_EQ(fish->script_FishBall->BallCountPlay(), 1);
  EXPECT_TRUE(PlayToTheEnd());
}

// The bend of a flight grows with the angle of the pull, to the side of the line from the end to the start.
TEST(FishBallTest, AFlightBendsByItsAngle) {
  const Vec3 start{0, 0, 3};
  const Vec3 end{400, 0, 3};
  // On this line of 400 the bend comes to 300 for each unit of angle: 3.14159 times 300 is about
  // 942.48, within the tolerance of 942.5. A negative angle bends to the other side.
  for (const auto& [angle, bend] : {std::pair{0.f, 0.f}, {1.f, 300.f}, {3.14159f, 942.5f}, {-1.f, -300.f}}) {
    const auto path = FishBall::GetTraectoryPoints(angle, start, end);
    EXPECT_EQ(path[0], start);
    EXPECT_EQ(path[2], end);
    EXPECT_NEAR(path[1].x, 200, 0.01f) << angle;
    // The middle point stays halfway along the line, at x 200, and only its y carries the bend.
    EXPECT_NEAR(path[1].y, bend, 0.1f) << angle;
    EXPECT_EQ(path[1].z, start.z);
  }
}

TEST_F(FishTest, ASkippedFishCannotBeDraggedAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  // A skipped fish offers nothing to drag; the same check after ComeBack must find her again,
  // which shows that the skip did not lock her for good.
  EXPECT_EQ(playtest::FirstDraggable(*fish->script_FishMove->script_MovingObjectController), nullptr);

  ComeBack();
  EXPECT_NE(playtest::FirstDraggable(*fish->script_FishMove->script_MovingObjectController), nullptr);
  EXPECT_TRUE(PlayToTheEnd());
}

class FishWithAToddlerTest : public FishTest, public ::testing::WithParamInterface<bool> {};

// Moments of careful play, cut short by taps and drops anywhere below the corner buttons.
TEST_P(FishWithAToddlerTest, CanAlwaysBeHealed) {
  options.touch = GetParam();
  Begin();
  EXPECT_TRUE(PlayLikeAToddler(11));
}

// Bool supplies false and true, so the test runs once with the mouse and once with touch.
INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, FishWithAToddlerTest, ::testing::Bool());

}  // namespace
}  // namespace pip
