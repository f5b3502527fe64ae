/*
 * Plays the star meeting in Africa through a simulated hand and checks which stars are taken, what
 * is heard and when the bat flies on. Most tests load the scene with one chosen figure, go to the
 * cloud or fly there, and then act on whichever star is lit at that moment. Taking the lit star
 * lights another, so the lit one is looked up again before each move. Sounds are judged from a
 * record, which Forget clears just before the part that counts.
 */
#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "journey/stars/stars_bubble.h"
#include "journey/stars/stars_general.h"
#include "playtest/flight.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"

namespace pip {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Places in the prefab list, in the order of kFigureNames: 0 is CIRCLE and 8 is SPIRAL.
constexpr int kCircle = 0;
constexpr int kSpiral = 8;

// LoadFigure is what sets cloud, so Stars, Lit and SlideOverAllStars need LoadFigure or Begin to
// have run.
class StarsTest : public MeetingTest {
 protected:
  // Africa with one cloud, which shows that figure.
  void LoadFigure(int figure) {
    Load([figure] {
      BuildAfricaScene();
      auto& figures = Find<Landscape_ParalaxController>()->prefab_StarsObject.list_FiguresPrefab;
      // With one entry left, the level has no other figure to show. The braces copy the chosen
      // entry before the assignment drops the old contents.
      figures = {figures.at(figure)};
    });
    cloud = Find<StarsGeneral>();
  }
  void Begin(int figure) {
    LoadFigure(figure);
    Approach(*cloud);
  }

  std::vector<Ref<StarsOneStar>>& Stars() { return cloud->script_StarsContainerController->List_Stars(); }
  // Gives null when no star is lit: before the meeting lights one, and after the last is taken.
  // Callers that dereference the result need a meeting under way.
  StarsOneStar* Lit() {
    const auto lit = std::ranges::find_if(Stars(), [](const auto& star) { return star->IsStarActive(); });
    return lit == Stars().end() ? nullptr : lit->Get();
  }
  // Presses once and lifts only at the end, so the whole figure is one stroke. A lit star must
  // exist at the start.
  void SlideOverAllStars() {
    hand->Press(PlaceOf(*Lit()));
    // The count bounds the loop: with 9 stars left it makes at most 9 moves, so a star that fails
    // to be taken ends in a failed expectation and not in an endless loop.
    for (std::size_t left = Stars().size(); left > 0 && Lit(); --left) hand->MoveTo(PlaceOf(*Lit()));
    hand->Release();
  }

  Ref<StarsGeneral> cloud;
};

// The order must match the prefab list, as one index picks both the figure and its name. The
// spelling is that of the sounds, which are expected as STAR_PAINT_ and the name.
constexpr const char* kFigureNames[] = {"CIRCLE",  "FISH",   "FORTRESS", "HEART",    "LOOP",     "MOON",
                                        "RHOMBUS", "SCUARE", "SPIRAL",   "TRIANGLE", "UMBRELLA", "ZIGZAG"};

class FigureTest : public StarsTest, public ::testing::WithParamInterface<int> {};

TEST_P(FigureTest, IsWithinReachTakenInOneStrokeAndNamedBeforeTheBatFliesOn) {
  // Even figures run with touch on and odd ones with it off, so both settings are covered without
  // running each figure twice.
  options.touch = GetParam() % 2 == 0;
  Begin(GetParam());
  hand->Wait(1);
  const Rect view = Camera::Main().View();
  for (const Ref<StarsOneStar>& star : Stars()) {
    const Vec2 size = star->selfSprite->Size();
    EXPECT_GE(std::min(size.x, size.y), 100);
    // The view is shrunk by the star's size, so a centre inside it means that the whole star is in
    // view. In a view 1000 wide, a star of 100 may be up to 450 from the middle.
    EXPECT_TRUE(Rect::Around(view.Centre(), view.Size() - size).Contains(PlaceOf(*star)));
    EXPECT_EQ(playtest::CatchesPressAt(PlaceOf(*star)), nullptr);
  }
  // Counted before the stroke empties the list, to be compared with the bubbles: one for each
  // star.
  const std::size_t count = Stars().size();
  WaitForSilence();
  Forget();

  SlideOverAllStars();
  EXPECT_THAT(Stars(), IsEmpty());
  EXPECT_EQ(FindAll<StarsBubble>().size(), count);
  ASSERT_TRUE(hand->WaitUntil([&] { return IsMeetingOver(); }, 20));
  std::vector<std::string> heard = Heard();
  // The bells are left out because their number is not judged; what remains must match in full and
  // in order.
  std::erase(heard, "STAR_BELL");
  EXPECT_THAT(heard,
              ElementsAre("TRUE", "STAR_PAINT", std::string("STAR_PAINT_") + kFigureNames[GetParam()]));
  hand->Wait(0.1f);
  WaitForSilence();
  Forget();
  // Ten seconds outlast the seven after which an idle player is prompted, so a prompt still
  // pending would be heard.
  hand->Wait(10);
  EXPECT_EQ(TimesHeard("STAR_PLAY_STAR"), 0);
  EXPECT_TRUE(TheBat().IsActive());
}

// The end is exclusive: 0 to 11, one test for each name.
INSTANTIATE_TEST_SUITE_P(All, FigureTest, ::testing::Range(0, 12));

// A star is drawn smaller than a finger's press: a press in the corners of a square of a hundred around it
// still takes it.
TEST_F(StarsTest, AStarIsTakenByAPressAnywhereInASquareOfAHundredAroundIt) {
  Begin(kCircle);
  hand->Wait(1);
  for (const Vec2 corner : {Vec2{-49, -49}, Vec2{49, -49}, Vec2{49, 49}, Vec2{-49, 49}}) {
    SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
    // Looked up for each corner, as the press before took the star that was lit then.
    const Ref<StarsOneStar> lit = Lit();
    ASSERT_TRUE(lit);
    hand->Press(PlaceOf(*lit) + corner);
    hand->Release();
    hand->Wait(0.2f);
    EXPECT_THAT(Stars(), Not(Contains(lit)));
  }
}

TEST_F(StarsTest, LevelFlightMeetsTheCloudOnceItIsInSightAndTheMusicPlaysOn) {
  LoadFigure(kCircle);
  const float x = PlaceOf(*cloud).x;
  PutBatAt({x - 1000, 130});
  Forget();
  // Stops as soon as the meeting begins. The limit of ten strokes turns a missed cloud into a
  // failed assertion.
  for (int stroke = 0; stroke < 10 && IsMeetingOver(); ++stroke) playtest::FlyTowards(*hand, {x, 130});
  ASSERT_FALSE(IsMeetingOver());
  EXPECT_TRUE(std::ranges::any_of(
      Stars(), [](const auto& star) { return Camera::Main().View().Contains(PlaceOf(*star)); }));
  EXPECT_EQ(Lit(), nullptr);

  ASSERT_TRUE(hand->WaitUntil([&] { return Lit(); }, 10));
  hand->Wait(5);
  std::vector<std::string> heard = Heard();
  // Drops what was heard before the find. If that sound never came, this empties the list and the
  // next expectation fails.
  heard.erase(heard.begin(), std::ranges::find(heard, "STAR_FIND_STAR"));
  EXPECT_THAT(heard, ElementsAre("STAR_FIND_STAR", "STAR_PLAY_STAR"));
  EXPECT_TRUE(IsMusicPlaying(MUSIC_TYPE::AFRICA));
  EXPECT_FALSE(IsMusicPlaying(MUSIC_TYPE::AFRICA_QUEST));
}

TEST_F(StarsTest, FlightLowOverTheRoadMeetsTheCloudToo) {
  LoadFigure(kCircle);
  const float x = PlaceOf(*cloud).x;
  constexpr float kLow = -250;
  PutBatAt({x - 1000, kLow});
  // Aims 1000 beyond the cloud at the same low height, so the bat passes beneath it and is not
  // steered up to it.
  for (int stroke = 0; stroke < 10 && IsMeetingOver(); ++stroke)
    playtest::FlyTowards(*hand, {x + 1000, kLow});
  EXPECT_FALSE(IsMeetingOver());
}

class CloudInViewTest : public StarsTest, public ::testing::WithParamInterface<Vec2> {};

// A bat that flies along the road keeps the camera there, and sees each cloud whole as it comes by.
TEST_P(CloudInViewTest, HangsWhollyInViewOfFlightAlongTheRoadAndClearOfTheHomeButton) {
  options.size = GetParam();
  Load(BuildAfricaScene);
  const auto clouds = FindAll<StarsGeneral>();
  ASSERT_FALSE(clouds.empty());
  for (const StarsGeneral* one : clouds) {
    // Moved before the boxes below are read, since the view differs for each cloud.
    Camera::Main().Object().SetPosition(Vec2{PlaceOf(*one).x, 0});
    const Rect view = Camera::Main().View();
    const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
    for (const Sprite* shape : one->Object().GetAllInChildren<Sprite>()) {
      if (shape->ImageName() != "cloud" && !shape->Object().Get<StarsOneStar>()) continue;
      const Rect box = shape->Bounds();
      // Two opposite corners inside a rectangle put the whole box inside.
      EXPECT_TRUE(view.Contains(box.Centre() - box.Size() / 2) &&
                  view.Contains(box.Centre() + box.Size() / 2))
          << shape->ImageName() << " at " << box.Centre().x - view.Centre().x << ", " << box.Centre().y;
      EXPECT_FALSE(box.Overlaps(home)) << shape->ImageName();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, CloudInViewTest, ::testing::Values(Vec2{1024, 768}, Vec2{2340, 1080}),
                         [](const auto& size) {
                           // Names such as 1024wide, because a test name may hold only letters,
                           // digits and underscores.
                           return std::to_string(static_cast<int>(size.param.x)) + "wide";
                         });

TEST_F(StarsTest, OnlyAFingerThatCameDownOnAStarTakesTheLitOne) {
  Begin(kCircle);
  const std::size_t count = Stars().size();
  const Vec2 lit = PlaceOf(*Lit());
  const Vec2 middle = PlaceOf(*Stars().front()) / 2 + PlaceOf(*Stars()[count / 2]) / 2;
  // Mirrors the lit star through the middle of the circle: with lit at 300 and the middle at 200,
  // this is 100. It relies on the circle having a star opposite.
  const Vec2 unlit = middle * 2 - lit;
  hand->Tap(unlit);
  hand->Drag(middle, lit);
  EXPECT_EQ(Stars().size(), count);
  EXPECT_TRUE(TheLevel().buttonSkip->IsShow());

  hand->Drag(unlit, lit);
  EXPECT_EQ(Stars().size(), count - 1);
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());
}

TEST_F(StarsTest, ThePromptComesSevenSecondsAfterTheLastOfManyStrayTaps) {
  Begin(kCircle);
  WaitForSilence();
  Forget();
  for (int tap = 0; tap < 10; ++tap) {
    hand->Wait(1);
    // Two stars past the lit one, so the tap lands on a star but takes none.
    hand->Tap(PlaceOf(*Lit()->nextStar->nextStar));
  }
  hand->Wait(6.5f);
  // The record also covers the taps, which last longer than seven seconds, so a countdown that
  // they did not restart would show here.
  EXPECT_EQ(TimesHeard("STAR_PLAY_STAR"), 0);
  hand->Wait(1);
  EXPECT_THAT(Heard(), Contains("STAR_PLAY_STAR"));
}

TEST_F(StarsTest, ASkippedCloudSleepsUntilTheBatHasBeenAwayAndCanThenBeFinished) {
  Begin(kSpiral);
  const StarsOneStar& first = *Lit();
  const std::size_t count = Stars().size();
  PressSkip();
  ASSERT_TRUE(IsMeetingOver());
  hand->Tap(PlaceOf(first));
  WaitForSilence();
  Forget();
  hand->Wait(20);
  EXPECT_EQ(Stars().size(), count);
  EXPECT_FLOAT_EQ(first.selfSprite->scale.x, 0.44f);
  EXPECT_EQ(TimesHeard("STAR_PLAY_STAR"), 0);
  EXPECT_FALSE(cloud->script_AnimalsListener->selfCollider->enabled);

  ComeBack();
  // Compares addresses: the very star that was lit before the skip must be lit again.
  EXPECT_EQ(Lit(), &first);
  EXPECT_TRUE(PlayToTheEnd());
  EXPECT_THAT(Stars(), IsEmpty());
}

TEST_F(StarsTest, APressOnSkipThatTakesAStarBeforeItEndsSkipsNothing) {
  Begin(kSpiral);
  hand->Wait(1);
  // No figure reaches under the button, so a star is put there.
  const Vec2 button = TheLevel().buttonSkip->selfSprite->Bounds().Centre();
  const std::size_t count = Stars().size();
  // A tween still running could carry the star off the button again.
  tween::Stop(Lit()->Object());
  Lit()->Object().SetPosition(button);
  hand->Tap(button);
  hand->Wait(1);
  EXPECT_EQ(Stars().size(), count - 1);
  EXPECT_FALSE(IsMeetingOver());
}

TEST_F(StarsTest, BubblesPopOneAtATimeAfterTheGameAndTheBatEatsEachCandy) {
  Begin(kSpiral);
  SlideOverAllStars();
  ASSERT_TRUE(hand->WaitUntil([] { return TheBat().IsActive(); }, 20));
  int candies = 0;
  // The list is a snapshot that loses its last entry in each round, in step with the scene. The
  // assertion at the end stops the test if a tap popped more or less than one bubble, before a
  // later entry is used.
  for (auto bubbles = FindAll<StarsBubble>(); !bubbles.empty(); bubbles.pop_back()) {
    const StarsBubble& bubble = *bubbles.back();
    const bool sweet = bubble.IsHasCandy();
    candies += sweet;
    EXPECT_EQ(bubble.spriteBubble->ImageName(), sweet ? "bubble_candy" : "bubble");
    TheBat().Object().SetPosition(PlaceOf(bubble) - Vec2{100, 0});
    session->Step();
    Forget();
    hand->Tap(PlaceOf(bubble));
    hand->Wait(1);
    EXPECT_THAT(Heard(), Contains("STAR_BUBBLE"));
    // The flag counts as a number here: one EAT for a candy, none for an empty bubble.
    EXPECT_EQ(TimesHeard("EAT"), sweet);
    ASSERT_EQ(FindAll<StarsBubble>().size(), bubbles.size() - 1);
  }
  EXPECT_GT(candies, 0);
}

}  // namespace
}  // namespace pip
