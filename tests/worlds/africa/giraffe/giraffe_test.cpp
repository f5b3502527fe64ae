/*
 * Plays the giraffe's treatment in the Africa scene and checks the sounds it makes, how its tools
 * behave and what is left on her at the end. The fixture meets her in SetUp, and a test then works
 * on that one meeting with the shared hand and drag controller. PlayUntilHolding runs the play up
 * to a given tool; from there a test drops, presses or waits by hand. Where a test has meddled
 * with a tool, PlayToTheEnd afterwards shows that the treatment can still be finished.
 */
#include "worlds/africa/giraffe/giraffe.h"

#include <algorithm>

#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/medical/medical_scraft.h"
#include "journey/medical/medical_wipes.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;
using ::testing::ElementsAreArray;

class GiraffeTest : public MeetingTest {
 protected:
  void SetUp() override { giraffe = Meet<Africa_Animals_Girafe>(BuildAfricaScene); }

  MedicalMain& Piece(MEDICAL_ITEMS_TYPE type) { return *giraffe->GetMedicalItem(type); }
  bool Shows(const char* bone) { return giraffe->selfAnim->FindBone(bone)->shown; }
  // Null while nothing is in hand. CarryTo and DropAt dereference it, so they need a tool already
  // taken, through PlayUntilHolding or PressOn.
  MedicalItems* Held() {
    const SceneObject* held = Drag().GetMoveObject();
    return held ? held->Get<MedicalItems>() : nullptr;
  }
  // ASSERT_TRUE can stand only in a function that returns void, so this hands nothing back and
  // callers ask Held() for the tool.
  void PlayUntilHolding(MEDICAL_ITEMS_TYPE type) {
    ASSERT_TRUE(PlayUntil([&] { return Held() && Held()->selfItemType == type; }));
  }
  void CarryTo(Vec2 place) { hand->Carry(Held()->Object(), place); }
  void DropAt(Vec2 place) {
    CarryTo(place);
    hand->Release();
    hand->Wait(1);
  }
  void PressOn(MedicalMain& piece) { hand->Press(PlaceOf(piece)); }
  // The first wait, of at most 3 seconds, lets a sneeze that is already sounding run out, so that
  // just one that starts afterwards counts.
  bool SneezesWithin(float seconds) {
    hand->WaitUntil([] { return !IsSoundPlaying(SOUND_TYPE::ITEM_KHH); }, 3);
    return hand->WaitUntil([] { return IsSoundPlaying(SOUND_TYPE::ITEM_KHH); }, seconds);
  }

  Ref<Africa_Animals_Girafe> giraffe;
};

TEST_F(GiraffeTest, AFullTreatmentIsHeardInOrderAndLeavesHerWellInHerScarf) {
  for (const char* sign : {"spots_body", "red_nose", "drip"}) EXPECT_TRUE(Shows(sign)) << sign;
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  hand->Wait(0.3f);

  auto heard = Heard();
  std::erase(heard, "ITEM_KHH");  // sneezes come when they will
  // clang-format off
  EXPECT_THAT(heard, ElementsAreArray({
      "FIND", "AFRICA_FIND_GIRAFFE", "ANIMAL_SAD_GIRAFFE", "AFRICA_PROBLEM_GIRAFFE", "STAR_BELL",
      "BOX_SHAKE", "BOX_OPEN", "AFRICA_GIRAFFE_TEMP", "TOOL_OTHER", "TRUE", "STAR_BELL",
      "BOX_SHAKE", "BOX_OPEN", "AFRICA_GIRAFFE_ICE", "TOOL_OTHER", "TOOL_WATER", "TRUE", "STAR_BELL", "ITEM_NOSE_SHORT",
      "BOX_SHAKE", "BOX_OPEN", "AFRICA_GIRAFFE_NOSE",
      "ITEM_NAPKIN", "TOOL_OTHER", "ITEM_NOSE_LONG", "BUCKET", "ITEM_NOSE_SHORT", "ITEM_BUCKET",
      "ITEM_NAPKIN", "TOOL_OTHER", "ITEM_NOSE_LONG", "ITEM_NOSE_SHORT", "ITEM_BUCKET",
      "ITEM_NAPKIN", "TOOL_OTHER", "ITEM_NOSE_LONG", "ITEM_BUCKET", "STAR_BELL",
      "BOX_SHAKE", "BOX_OPEN", "ITEM_GLASS", "AFRICA_GIRAFFE_TABLET", "STAR_BUBBLE", "TOOL_OTHER", "ITEM_SWALLOWING", "TRUE",
      "AFRICA_GIRAFFE_SCARF", "TOOL_OTHER", "TRUE", "STAR_BELL",
      "HELP", "AFRICA_HELP_GIRAFFE", "ANIMAL_HAPPY_GIRAFFE"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("ITEM_BUCKET"), 4);  // three wipes and their box
  // The list above has this name once although it sounds four times: Heard() gives a run of the
  // same sound as one entry, while TimesHeard counts the repeats.
  EXPECT_EQ(TimesHeard("AFRICA_GIRAFFE_SCARF"), 4);

  for (const char* sign : {"spots_body", "red_nose", "drip", "Snot"}) EXPECT_FALSE(Shows(sign)) << sign;
  // Searching inactive objects too makes a piece that was merely hidden count as left over. One
  // piece may remain, the scarf, and it must hang directly on her.
  const auto hers = giraffe->Object().GetAllInChildren<MedicalMain>(Search::WithInactive);
  ASSERT_EQ(hers.size(), 1u);
  EXPECT_EQ(hers.front()->Object().Parent(), &giraffe->Object());
  EXPECT_EQ(FindAll<MedicalScraft>(), std::vector{dynamic_cast<MedicalScraft*>(hers.front())});
  // An entry reads false once its object is gone, so the scarf she still wears is not one of
  // these.
  for (const auto& piece : giraffe->list_MedicalItem) EXPECT_FALSE(piece);
}

TEST_F(GiraffeTest, SheSneezesWhileSheIsMetAndTheThermometerIsNeitherHeldNorInHerMouth) {
  EXPECT_TRUE(SneezesWithin(7.1f));
  PressSkip();
  // Eight seconds is longer than the 7.1 in which a sneeze must come while she is sneezing, so
  // hearing none is no mere gap between two.
  EXPECT_FALSE(SneezesWithin(8));
  ComeBack();
  EXPECT_TRUE(SneezesWithin(7.1f));

  PlayUntilHolding(temp);
  EXPECT_FALSE(SneezesWithin(8));
  // The two drops bracket the reach of her mouth: 60 below the start position she sneezes again,
  // while 40 below it the thermometer counts as in place.
  DropAt(Held()->StartPos().xy() - Vec2{0, 60});
  EXPECT_TRUE(SneezesWithin(7.1f));
  PressOn(Piece(temp));
  DropAt(Held()->StartPos().xy() - Vec2{0, 40});
  EXPECT_FALSE(SneezesWithin(8));
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(GiraffeTest, AnUnfinishedToolStaysInSightOverTheBatTheBagAndTheHomeButton) {
  for (const auto type : {temp, ice, wipes, tablet, scraft}) {
    PlayUntilHolding(type);
    MedicalItems& tool = *Held();
    SCOPED_TRACE(tool.Object().name);
    const Vec2 bat = PlaceOf(TheBat());
    for (const Vec2 place : {bat + Vec2{0, 40}, bat + Vec2{184, -163}}) {
      DropAt(place);
      // A smaller z lies nearer the camera, so the tool has to be in front of both the bat and the
      // bag.
      EXPECT_LT(tool.Object().Position().z,
                std::min(TheBat().Object().Position().z, Piece(bag).Object().Position().z));
      // Pressing the tool where it lies must take that same tool, and the next DropAt needs it in
      // hand again.
      PressOn(tool);
      ASSERT_EQ(Held(), &tool);
    }
    const Rect button = TheLevel().buttonMainMenu->selfSprite->Bounds();
    DropAt(button.Centre());
    // Just the middle of the tool has to be clear of the button; its edge may still overlap.
    EXPECT_FALSE(button.Contains(tool.selfSprite->Bounds().Centre()));
  }
  EXPECT_TRUE(PlayToTheEnd());
}

// The tablet is drawn far smaller than a finger's press: what takes the press is its padded frame.
TEST_F(GiraffeTest, TheTabletIsTakenByAPressAnywhereInASquareOfAHundredAroundIt) {
  PlayUntilHolding(tablet);
  MedicalItems& pill = *Held();
  DropAt(PlaceOf(TheBat()) + Vec2{0, 40});
  // At 49 each way a corner is about 69 from the middle, so a round area of radius 50 would fail
  // here.
  for (const Vec2 corner : {Vec2{-49, -49}, Vec2{49, -49}, Vec2{49, 49}, Vec2{-49, 49}}) {
    SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
    hand->Press(PlaceOf(pill) + corner);
    EXPECT_EQ(Held(), &pill);
    hand->Release();
    hand->Wait(0.5f);
  }
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(GiraffeTest, TheBoxFollowsOnlyTheLastOfThreeWipesTakenAtOnce) {
  PlayUntilHolding(wipes);
  // Kept as a Ref because it reads false once the box is gone, which the waits below ask for.
  const Ref<MedicalMain> box = Piece(wipes_box);
  const Vec2 place = box->Object().Position().xy();
  // Four taps must bring three wipes: the last one yields nothing.
  for (int tap = 0; tap < 4; ++tap) hand->Tap(place);
  ASSERT_EQ(FindAll<MedicalWipes>().size(), 3u);

  ASSERT_TRUE(PlayUntil([] { return FindAll<MedicalWipes>().size() == 1; }));
  // With two wipes used up and one left, the box must neither leave nor move.
  hand->Release();
  hand->Wait(3);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Object().Position().xy(), place);

  ASSERT_TRUE(PlayUntil([&] { return !box; }));
  hand->Wait(1);
  for (const char* sign : {"red_nose", "Snot"}) EXPECT_FALSE(Shows(sign)) << sign;
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(GiraffeTest, TheIceStaysOnItsSpotUntilTheBottleIsBackInTheBag) {
  PlayUntilHolding(wipes);
  const Vec2 spot = giraffe->GetMedicalItem<MedicalItems>(ice)->StartPos().xy();
  PlayUntilHolding(tablet);
  float slip = 0;
  // The condition doubles as a probe: each time it is asked it keeps the largest distance of the
  // ice from its spot, and it returns before measuring once the bottle is inactive.
  ASSERT_TRUE(PlayUntil([&] {
    if (!Piece(tablet_bottle).Object().IsActive()) return true;
    slip = std::max(slip, Distance(PlaceOf(Piece(ice)), spot));
    return false;
  }));
  EXPECT_LT(slip, 1);

  ASSERT_TRUE(PlayUntil([&] { return !Piece(ice).Object().IsActive(); }));
  // The ice and the bottle are inactive by now but keep their positions, which must lie within the
  // bag: they were put away there and not just switched off.
  for (const auto type : {temp, ice, tablet_bottle}) {
    EXPECT_TRUE(Piece(bag).selfSprite->Bounds().Contains(Piece(type).Object().Position().xy()));
  }
}

}  // namespace
}  // namespace pip
