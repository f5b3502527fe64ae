#include "worlds/autumn/rabbit/rabbit.h"

#include <cmath>
#include <set>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/medical/medical_phonendoscope.h"
#include "journey/medical/medical_syringe.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/autumn/autumn_scene.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;
using ::testing::ElementsAreArray;

constexpr float kAtOneStroke = 1e6;  // a pace at which a move takes a single step
constexpr float kBreath = 2;  // how far the rabbit's breathing carries what lies on it, in a step or two

class RabbitTest : public MeetingTest {
 protected:
  void Begin() { rabbit = Meet<Autumn_Animals_Rabbit>(BuildAutumnScene); }

  RabbitMummyController& Bandages() const { return *rabbit->script_RabbitMummyController; }
  RabbitWoundController& Wounds() const { return *rabbit->script_RabbitWoundController; }
  MovingObjectController& BandageDrag() const { return *Bandages().script_MovingObjectController; }
  SceneObject& Piece(MEDICAL_ITEMS_TYPE type) const { return rabbit->GetMedicalItem(type)->Object(); }
  // Ends the bandages' task by playing.
  void PlayUntilTheBagIsOut() {
    ASSERT_TRUE(PlayUntil([&] { return rabbit->GetMedicalItem(bag) && Piece(bag).IsActive(); }));
  }

  Ref<Autumn_Animals_Rabbit> rabbit;
};

TEST_F(RabbitTest, AFullTreatmentIsHeardInOrderAndLeavesNothingBehind) {
  Begin();
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "AUTUMN_FIND_RABBIT", "ANIMAL_SAD_RABBIT", "AUTUMN_PROBLEM_RABBIT", "AUTUMN_RABBIT_BANDAGE",
      "ITEM_CLOTH", "ITEM_BUCKET", "ITEM_CLOTH", "ITEM_BUCKET", "ITEM_CLOTH", "ITEM_BUCKET", "AUTUMN_RABBIT_THIS",
      "STAR_BELL", "BOX_SHAKE", "BOX_OPEN", "AUTUMN_RABBIT_HEART", "TOOL_OTHER", "ITEM_HEART", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_RABBIT_BINJECTION", "TOOL_OTHER", "ITEM_INJECTION", "TRUE",
      "BOX_SHAKE", "BOX_OPEN", "AUTUMN_RABBIT_PATCH", "ITEM_PAINT", "TRUE",
      "ANIMAL_HAPPY_RABBIT", "HELP", "AUTUMN_HELP_RABBIT"}));
  // clang-format on
  EXPECT_GE(TimesHeard("ITEM_CLOTH"), 3);  // for each bandage, unless it is playing already
  EXPECT_EQ(TimesHeard("ITEM_PAINT"), 3);  // once for each scrape

  for (const auto& piece : rabbit->list_MedicalItem) EXPECT_FALSE(piece);
  EXPECT_TRUE(Bandages().list_Mummy.empty());
  EXPECT_TRUE(Wounds().list_spriteWounds.empty());
  for (const auto& spare : Wounds().list_patch) EXPECT_FALSE(spare);  // they have sunk away
  EXPECT_FALSE(rabbit->script_RabbitHeart->Object().IsActive());
  EXPECT_FALSE(rabbit->script_RabbitGoal->Object().IsActive());
}

// Only the length of the finger's move counts: the loose end comes out its own way, however the finger goes.
TEST_F(RabbitTest, ABandageUnrollsByTheFingersTravelAndComesFreeWhenItsLengthIsUsedUp) {
  Begin();
  const Ref<RabbitMummy> foot = Bandages().list_Mummy.back();
  SceneObject& end = *foot->bandageGO;
  const Vec2 way{std::cos(foot->bandageAngle), std::sin(foot->bandageAngle)};
  const float length = foot->bandageLen;

  ASSERT_TRUE(playtest::PickUp(*hand, BandageDrag(), end));
  Vec2 start = end.Position().xy();
  hand->MoveTo(hand->Position() + Vec2{0, 40}, 200);  // across its way
  EXPECT_NEAR(Distance(end.Position().xy(), start + way * 40), 0, 2);
  EXPECT_NEAR(foot->bandageLen, length - 40, 2);
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());

  // Let go too early, it stays where it is and can be taken up again there.
  hand->Release();
  hand->Wait(1);
  const Vec2 left = end.Position().xy();
  const float rest = foot->bandageLen;
  EXPECT_NEAR(Distance(left, start + way * 40), 0, 2);
  EXPECT_NEAR(rest, length - Distance(left, start), kBreath);

  // A move longer than what is left unrolls just that, and frees it.
  ASSERT_TRUE(playtest::PickUp(*hand, BandageDrag(), end));
  hand->MoveTo(hand->Position() + Vec2{0, 160}, kAtOneStroke);
  EXPECT_EQ(foot->bandageLen, 0);
  EXPECT_NEAR(Distance(end.Position().xy(), left), rest, kBreath);
  EXPECT_EQ(foot->Object().Parent(), &end);
  // Free, it follows the finger.
  const Vec2 freed = end.Position().xy();
  hand->MoveTo(hand->Position() + Vec2{-60, 0}, 200);
  EXPECT_NEAR(Distance(end.Position().xy(), freed + Vec2{-60, 0}), 0, 2);

  hand->Release();
  EXPECT_EQ(Bandages().list_Mummy.size(), 2u);
  EXPECT_TRUE(hand->WaitUntil([&] { return !foot; }, 5));
}

// The rabbit saddens only once its bandages are off and it blushes.
TEST_F(RabbitTest, TheFirstTapIsAwaitedOnlyWhenTheBandagesAreOff) {
  Begin();
  const Autumn_Animals_RabbitAnimation& face = *rabbit->script_Autumn_Animals_RabbitAnimation;
  hand->Tap(rabbit->selfAnim->Bounds().Centre());
  hand->Tap(PlaceOf(TheBat()));
  hand->Wait(0.5f);
  EXPECT_FALSE(Piece(bag).IsActive());
  EXPECT_FALSE(face.OnAnimalTouchDown);
  EXPECT_EQ(face.SelfFaceStatus(), FACE_STATUS::normal);

  ASSERT_TRUE(PlayUntil([&] { return Bandages().list_Mummy.empty(); }));
  hand->Release();
  hand->Wait(0.5f);
  EXPECT_TRUE(face.OnAnimalTouchDown);
  EXPECT_TRUE(hand->WaitUntil([&] { return face.SelfFaceStatus() == FACE_STATUS::sad; }, 2));
  hand->Tap(PlaceOf(TheBat()));
  EXPECT_TRUE(Piece(bag).IsActive());
  EXPECT_TRUE(PlayToTheEnd());
}

// A bandage that is its own loose end is never chosen to wag.
TEST_F(RabbitTest, TheHintPassesOverABandageThatIsItsOwnLooseEnd) {
  Begin();
  auto& bandages = Bandages().list_Mummy;
  ASSERT_GE(bandages.size(), 2u);
  for (std::size_t i = 1; i < bandages.size(); ++i) bandages[i]->bandageGO = bandages[i]->Object();
  for (int round = 0; round < 10; ++round) {
    Bandages().StopHelp();
    Bandages().StartHelp();
    EXPECT_TRUE(tween::Has(*bandages.front()->bandageGO, tween::Kind::Rotate));
    for (std::size_t i = 1; i < bandages.size(); ++i) {
      EXPECT_FALSE(tween::Has(bandages[i]->Object(), tween::Kind::Rotate)) << i;
    }
  }
}

// The release of the last bandage over the rabbit ends a touch on its body, which is no tap.
TEST_F(RabbitTest, TheLastBandageLetGoOverTheRabbitDoesNotBringTheBag) {
  Begin();
  while (!Bandages().list_Mummy.empty()) {
    const Ref<RabbitMummy> bandage = Bandages().list_Mummy.front();
    ASSERT_TRUE(playtest::PickUp(*hand, BandageDrag(), *bandage->bandageGO));
    hand->MoveTo(hand->Position() + Vec2{0, 200}, 300);
    hand->MoveTo(rabbit->selfAnim->Bounds().Centre(), 300);
    hand->Release();
    hand->Wait(0.3f);
  }
  hand->Wait(1);
  EXPECT_FALSE(Piece(bag).IsActive());
  hand->Tap(rabbit->selfAnim->Bounds().Centre());
  hand->Wait(0.3f);
  EXPECT_TRUE(Piece(bag).IsActive());
}

// A skip pauses the bandages, which could otherwise be pulled off while the bat roams and would then hang the
// kit on him; the instruments that come later must still be free to drag at the next meeting.
TEST_F(RabbitTest, ASkippedRabbitKeepsItsBandagesAndIsHealedAtTheNextMeeting) {
  Begin();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  EXPECT_TRUE(BandageDrag().isWaitForMove);
  EXPECT_FALSE(Drag().isWaitForMove);
  const Ref<RabbitMummy> head = Bandages().list_Mummy.front();
  const float length = head->bandageLen;
  EXPECT_FALSE(playtest::PickUp(*hand, BandageDrag(), *head->bandageGO));
  hand->Tap(PlaceOf(TheBat()));
  hand->Wait(0.5f);
  EXPECT_EQ(head->bandageLen, length);
  EXPECT_FALSE(Piece(bag).IsActive());

  ComeBack();
  EXPECT_FALSE(BandageDrag().isWaitForMove);
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(RabbitTest, TheStethoscopeMustBeLaidOnTheHeart) {
  Begin();
  const Ref<MedicalPhonendoscope> phonendoscope =
      rabbit->GetMedicalItem<MedicalPhonendoscope>(MEDICAL_ITEMS_TYPE::phonendoscope);
  ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(Drag()) == &phonendoscope->Object(); }));
  hand->Release();
  const SceneObject& heart = rabbit->script_RabbitHeart->Object();
  for (const float off : {60.f, 45.f}) {
    SCOPED_TRACE(off);
    ASSERT_TRUE(playtest::PickUp(*hand, Drag(), phonendoscope->Object()));
    hand->Carry(*phonendoscope->workPointGO, heart.Position().xy() + Vec2{off, 0});
    hand->Release();
    EXPECT_EQ(Drag().GetObjectGOCount() == 1, off > Autumn_Animals_Rabbit::kOnTarget);
  }
  EXPECT_NEAR(Distance(phonendoscope->workPointGO->Position().xy(), heart.Position().xy()), 0, kBreath);
  EXPECT_EQ(phonendoscope->Object().Position().z, depth::kStethoscopeOnTheHeart);
  hand->Wait(0.5f);
  EXPECT_EQ(rabbit->script_RabbitHeart->selfSprite->colour.a, 1);
}

// The heart stays fully seen from the check until 3 s after the injection; the last picture and the end
// of the injection come together, 1.6 s after the needle is put to the mark.
TEST_F(RabbitTest, TheInjectionRunsItsFourPicturesAndThenTheTargetsFade) {
  Begin();
  const Ref<MedicalSyringe> syringe = rabbit->GetMedicalItem<MedicalSyringe>(MEDICAL_ITEMS_TYPE::syringe);
  ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(Drag()) == &syringe->Object(); }));
  hand->Release();
  const Sprite& heart = *rabbit->script_RabbitHeart->selfSprite;
  EXPECT_EQ(heart.colour.a, 1);
  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), syringe->Object()));
  hand->Wait(0.5f);
  EXPECT_NEAR(syringe->Object().Rotation(), MedicalSyringe::kHeldAngle, 0.01f);
  hand->Carry(*syringe->workPointGO, rabbit->script_RabbitGoal->Object().Position().xy());
  hand->Release();
  hand->Wait(1.5f);
  EXPECT_EQ(syringe->selfSprite->ImageName(), "syringe_3");
  hand->Wait(0.2f);
  EXPECT_EQ(syringe->selfSprite->ImageName(), "syringe_4");
  hand->Wait(2.6f);
  EXPECT_EQ(heart.colour.a, 1);
  EXPECT_TRUE(hand->WaitUntil([&] { return !heart.Object().IsActive(); }, 1.5f));
  EXPECT_FALSE(rabbit->script_RabbitGoal->Object().IsActive());
}

TEST_F(RabbitTest, SixPlastersOfSixColoursOneTurnedForTheLongScrape) {
  Begin();
  RabbitWoundController& wounds = Wounds();
  ASSERT_TRUE(PlayUntil([&] { return wounds.list_patch.size() == 6; }));
  std::set<std::string> colours;
  for (const auto& patch : wounds.list_patch) colours.insert(patch->selfSprite->ImageName());
  EXPECT_EQ(colours,
            (std::set<std::string>{"patch_1", "patch_2", "patch_3", "patch_4", "patch_5", "patch_6"}));

  // One picked up while the plasters still rise stops rising, and stays on its scrape.
  ASSERT_TRUE(hand->WaitUntil([&] { return !wounds.script_MovingObjectController->isWaitForMove; }, 2));
  const auto rising = std::ranges::find_if(wounds.list_patch, [](const Ref<RabbitPatch>& patch) {
    return tween::Has(patch->Object(), tween::Kind::Move) &&
           Camera::Main().View().Contains(patch->selfSprite->Bounds().Centre());
  });
  ASSERT_NE(rising, wounds.list_patch.end());
  const Ref<RabbitPatch> first = *rising;
  hand->Press(playtest::Hand::Aim(first->selfSprite->Bounds(), "a rising plaster"));
  ASSERT_EQ(wounds.script_MovingObjectController->GetMoveObject(), &first->Object());
  const Ref<Sprite> scrape = wounds.list_spriteWounds.front();
  hand->MoveTo(hand->Position() + PlaceOf(*scrape) - PlaceOf(*first), kAtOneStroke);  // before its rise ends
  hand->Release();
  hand->Wait(2);
  EXPECT_NEAR(Distance(PlaceOf(*first), PlaceOf(*scrape)), 0, 0.5f);

  ASSERT_TRUE(PlayToTheEnd());
  for (const Sprite* wound : rabbit->Object().GetAllInChildren<Sprite>()) {
    if (!wound->Object().name.starts_with("wound_")) continue;
    const auto plasters = wound->Object().GetAllInChildren<RabbitPatch>();
    ASSERT_EQ(plasters.size(), 1u) << wound->Object().name;
    const float turn = WrapDegrees(plasters.front()->Object().Rotation() - wound->Object().Rotation());
    EXPECT_NEAR(turn, wound->Object().name == "wound_02" ? 60 : 0, 8) << wound->Object().name;
  }
}

}  // namespace
}  // namespace pip
