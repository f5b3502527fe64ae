/*
 * Plays the backpack's part of a level by hand: the bat leaves the train, flies to a picture, and
 * a tap sends it into the icon, from where it can be dragged onto its silhouette in the open
 * panel. The helpers follow that order, and each waits for the game to reach a state before the
 * next one acts. Expected places are read from the running scene, so they follow the layout, while
 * sounds are checked through what was heard since the last Forget.
 */
#include "framework/audio/play.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_listener.h"
#include "journey/level/landscape_paralax_controller.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAre;

Backetpack_Controller& Backpack() { return *Backetpack_Controller::instance; }
Backetpack_Cloth& Panel() { return *Backpack().script_Backetpack_Cloth; }

class BackpackTest : public MeetingTest {
 protected:
  // The pictures need the trains' rails to find their places.
  BackpackTest() { withTrains = true; }

  void LeaveTheTrain() {
    Load(BuildAfricaScene);
    // The bat takes the tap only once his touch handler is set. The second wait then lets the
    // voice finish, so that it does not mix with what a test listens for.
    ASSERT_TRUE(hand->WaitUntil([] { return static_cast<bool>(TheBat().OnMouseTouchDown); }, 30));
    hand->Tap(TheBat().selfAnim->Bounds().Centre());
    ASSERT_TRUE(hand->WaitUntil([] { return Backpack().IsShow() && !IsVoicePlaying(); }, 30));
  }
  Backetpack_SearchItem& FlyToPicture(std::size_t index) {
    Backetpack_SearchItem& picture = *TheLevel().list_SearchItems.at(index);
    PutBatAt({PlaceOf(picture).x - 170, -50});
    hand->Wait();
    // A picture may peep out below a star cloud, which meets the bat first: it is skipped and sleeps a while.
    if (TheBat().script_AnimalsListener) {
      PressSkip();
      // EXPECT is needed here, since ASSERT returns without a value and this function has to
      // return a reference.
      EXPECT_TRUE(hand->WaitUntil([] { return TheBat().IsActive() && Backpack().IsShow(); }, 20));
      PutBatAt({PlaceOf(picture).x - 170, -50});
      hand->Wait();
    }
    Forget();
    return picture;
  }
  void Collect(const Backetpack_SearchItem& picture) {
    const std::size_t before = Panel().Items().size();
    hand->Tap(PlaceOf(picture));
    // The picture counts as collected when the panel's list has grown, not when the tap lands,
    // because it has to fly there first.
    ASSERT_TRUE(hand->WaitUntil([before] { return Panel().Items().size() > before; }, 3));
  }
  // The default wait lets the panel finish its slide. Tests pass a shorter one, or 0, to act while
  // it is still moving.
  void TapIcon(float wait = 1.5f) {
    hand->Tap(PlaceOf(Backpack()));
    hand->Wait(wait);
  }
  static Vec2 Silhouette(const Backetpack_SearchItem& picture, bool itsOwn) {
    return PlaceOf(*std::ranges::find_if(Backpack().ChosenPack().List_ItemsStruct(), [&](const auto& item) {
                      // Comparing with itsOwn serves both cases: true finds the silhouette with
                      // the picture's own image name, false the first with another name. The pack
                      // must hold such an item, as the result is used at once.
                      return (item.itemImgName == picture.selfSprite->ImageName()) == itsOwn;
                    })->itemSprite);
  }
};

TEST_F(BackpackTest, EachPictureOfThePackFliesIntoTheIconWhichLightsUpForASecond) {
  LeaveTheTrain();
  std::vector<std::string> found;
  for (std::size_t i = 0; i < TheLevel().list_SearchItems.size(); ++i) {
    const Backetpack_SearchItem& picture = FlyToPicture(i);
    Collect(picture);
    EXPECT_THAT(Heard(), ElementsAre("STAR_BELL", "FIND_ITEM"));
    EXPECT_EQ(picture.Object().Rotation(), 0);
    EXPECT_EQ(Backpack().selfSprite->ImageName(), "backpack_active");
    // Slightly more than the second for which the icon stays lit.
    hand->Wait(1.1f);
    EXPECT_EQ(Backpack().selfSprite->ImageName(), "backpack");
    found.push_back(picture.selfSprite->ImageName());
  }
  const auto wanted = Backpack().ChosenPack().GetListGenerationItem();
  // The pictures are met in the level's order, which need not be the pack's, so only the set has
  // to agree.
  EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(wanted));
}

TEST_F(BackpackTest, APictureStaysHiddenWhileThePanelIsOpenOrTheBatIsHeld) {
  LeaveTheTrain();
  const Backetpack_SearchItem& picture = FlyToPicture(0);
  const Vec2 place = PlaceOf(picture);
  // This tap opens the panel and the one after the next line closes it again, so the picture is
  // tapped once while the panel is open and later once while the bat is held.
  TapIcon();
  hand->Tap(place);
  TapIcon();
  TheBat().SetIsActive(false);
  hand->Tap(place);
  TheBat().SetIsActive(true);
  hand->Wait(1.5f);
  EXPECT_EQ(PlaceOf(picture), place);
  Collect(picture);
}

TEST_F(BackpackTest, ADroppedPictureStaysInThePocketGoesBackOrSticksToItsOwnSilhouette) {
  LeaveTheTrain();
  const Backetpack_SearchItem& picture = FlyToPicture(0);
  Collect(picture);
  TapIcon();
  EXPECT_EQ(Backpack().selfSprite->ImageName(), "backpack_active");
  const Vec2 bat = PlaceOf(TheBat());
  const float depth = picture.Object().Position().z;
  const Vec2 pocket = Panel().coliderItemShowRect->Bounds().Centre();
  const Vec2 own = Silhouette(picture, true);
  const struct {
    const char* what;
    // Where the picture is let go and where it must come to rest. The rows build on each other:
    // the fourth fits the picture, about 57 units off its mark, and the fifth tries to pull it off
    // again.
    Vec2 drop, rest;
  } drops[] = {{"in the pocket", pocket, pocket},
               {"on another's silhouette", Silhouette(picture, false), pocket},
               {"beside the panel", PlaceOf(Panel()) + Vec2{500, 0}, pocket},
               {"nearly on its own", own + Vec2{40, -40}, own},
               {"pulled off again", pocket, own}};
  for (const auto& [what, drop, rest] : drops) {
    hand->Drag(PlaceOf(picture), drop);
    EXPECT_LT(Distance(PlaceOf(picture), rest), 2) << what;
    if (rest == pocket) {
      EXPECT_NEAR(picture.Object().Position().z, depth, 0.001) << what;
    }
  }
  // The drags over the panel must not have steered the bat as well.
  EXPECT_EQ(PlaceOf(TheBat()), bat);
}

TEST_F(BackpackTest, APictureThatArrivesOnTheOpenPanelCanBeFitted) {
  LeaveTheTrain();
  const Backetpack_SearchItem& picture = FlyToPicture(0);
  hand->Tap(PlaceOf(picture));
  TapIcon(0);
  // Proves that the icon was tapped before the picture arrived, which is the case wanted here.
  ASSERT_TRUE(Panel().Items().empty());
  hand->Wait(3);
  hand->Drag(PlaceOf(picture), Silhouette(picture, true) + Vec2{20, 20});
  EXPECT_LT(Distance(PlaceOf(picture), Silhouette(picture, true)), 0.1);
}

TEST_F(BackpackTest, ThePanelReopensInMidSlideWithoutRepeatingItsVoice) {
  LeaveTheTrain();
  Forget();
  // Open, close, open: an odd number of taps leaves the panel out, and 0.3 seconds is too short
  // for a slide to end.
  for (int tap = 0; tap < 3; ++tap) TapIcon(0.3f);
  hand->Wait(2);
  EXPECT_EQ(TimesHeard("BAG"), 1);
  EXPECT_EQ(Panel().Object().LocalPosition().y, 0);
  EXPECT_LE(Backpack().selfSprite->Bounds().Right(), Panel().selfSprite->Bounds().Left() + 1);
}

TEST_F(BackpackTest, APanelOpenedJustAsAMeetingBeginsClosesByItself) {
  LeaveTheTrain();
  TapIcon(0);
  ASSERT_TRUE(Backpack().IsPanelOut());
  Approach(*TheLevel().list_Animals.front());
  hand->Wait(1.5f);
  EXPECT_FALSE(Backpack().IsPanelOut());

  PressSkip();
  ASSERT_TRUE(hand->WaitUntil([] { return Backpack().IsShow(); }, 10));
  TapIcon();
  EXPECT_TRUE(Backpack().IsPanelOut());
}

// The places that a level refuses, and how a picture stands on one that it takes.
TEST_F(BackpackTest, MarkersAreUsedOnlyAwayFromRailsMeetingsAndOtherPictures) {
  Load([] {
    BuildAfricaScene();
    // The scene's own markers and the road's decorations are switched off, so that only the seven
    // places below can be chosen.
    for (Landscape_HidenPoint* marker : FindAll<Landscape_HidenPoint>()) marker->Object().SetActive(false);
    ParalaxObjectClass& road = Find<Landscape_ParalaxController>()->paralax.front();
    road.decorationObjectsInfo.isEnable = false;
    const struct {
      float x;
      bool hidden;
    } markers[] = {{0, true},    {3400, true},  {18000, true}, {1500, true},
                   {1600, true}, {1800, false}, {5200, false}};
    for (const auto& [x, hidden] : markers) {
      SceneObject& marker = road.levelContainerGO->AddChild("marker");
      marker.SetPosition(Vec2{x, -200});
      marker.Add<Landscape_HidenPoint>().isHiden = hidden;
    }
  });
  std::vector<Vec2> places;
  for (const auto& picture : TheLevel().list_SearchItems) places.push_back(PlaceOf(*picture));
  ASSERT_EQ(places.size(), 3u);
  // The two hidden places may be taken in either order, so their sum is checked: no other pair of
  // markers gives 3100. The third picture is at 5200, which means that 0, 3400, 18000 and 1800
  // were refused.
  EXPECT_EQ(places[0].x + places[1].x, 1500 + 1600);
  // On a hidden marker the picture's lower edge stands at the marker's height, while on the open
  // one below its place is the marker itself.
  EXPECT_NEAR(TheLevel().list_SearchItems[0]->selfSprite->Bounds().Bottom(), -200, 0.01);
  EXPECT_LT(Distance(places[2], Vec2{5200, -200}), 0.01);
}

}  // namespace
}  // namespace pip
