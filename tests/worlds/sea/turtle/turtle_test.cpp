/*
 * Plays the turtle's meeting through a simulated hand and checks the hills, eggs, hatchlings and
 * buckets against it. SetUp builds the sea scene and keeps the hill and bucket controllers; the
 * helpers then bring the meeting to a known stage, such as a hill that can be tapped, an egg that
 * has landed or buckets at rest. A stage must be reached before its objects are read, because
 * hills, eggs and things appear in the course of play. Sounds serve as a second witness: the tests
 * count them by name and call Forget where only later ones matter.
 */
#include "worlds/sea/turtle/turtle.h"

#include <algorithm>
#include <set>

#include "engine/camera.h"
#include "engine/tween.h"
#include "framework/config/config_main.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/sea/sea_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAreArray;
using BUCKET_TYPE = TortoiseBucket::BUCKET_TYPE;

class TurtleTest : public MeetingTest {
 protected:
  void SetUp() override {
    turtle = Meet<Sea_Animals_Tortoise>(BuildSeaScene);
    hills = turtle->script_TortoiseSlandController;
    buckets = turtle->script_TortoiseBucketController;
  }

  const MovingObjectController& Things() const { return *buckets->script_MovingObjectController; }
  // Compares addresses, so only this very object counts and not another one like it.
  bool IsWatched(const SceneObject& object) const {
    return std::ranges::any_of(hills->script_TouchableObjectController->list_objects,
                               [&](const auto& entry) { return entry.selfObj.Get() == &object; });
  }
  // Taps what is drawn of the hill or the egg, and lets a growing egg finish.
  void TapOn(const Sprite& sprite) {
    // The wait is what makes two calls in a row count as two taps: 0.05 s after a tap the egg is
    // still growing and a second tap is lost.
    hand->Tap(playtest::Hand::Aim(sprite.Bounds(), "what is tapped"));
    hand->Wait(0.3f);
  }
  TortoiseSland& WaitingHill() {
    // The hill is tested for null first, since there may be none between two hatchlings, and full
    // opacity means its fade in is over. EXPECT is used because ASSERT returns void and cannot
    // stand in a method that returns a reference.
    EXPECT_TRUE(hand->WaitUntil(
        [&] { return hills->currentSland && hills->currentSland->selfSprite->colour.a >= 1; }, 10));
    return *hills->currentSland;
  }
  // Grows the waiting hill's egg, and waits until it has landed in front of the hill.
  TortoiseEgg& LandedEgg() {
    // The first tap brings the egg to half size and the second to full size, after which it flies
    // out by itself. The egg exists only after the first tap, so it is looked up after the taps.
    TortoiseSland& hill = WaitingHill();
    TapOn(*hill.selfSprite);
    TapOn(*hill.selfSprite);
    TortoiseEgg& egg = *hill.slandEgg;
    EXPECT_TRUE(hand->WaitUntil([&] { return egg.IsWaitingForTaps(); }, 3));
    return egg;
  }
  bool PlayUntilBucketsHaveLanded() {
    // Both size checks are needed: none_of and all_of are true for an empty list, so without them
    // the wait would end before a bucket or a thing had appeared. A running tween means that the
    // object is still on its way.
    return PlayUntil([&] {
      return std::ssize(buckets->list_Buckets) == TortoiseBucket::kTypes &&
             std::ranges::none_of(buckets->list_Buckets,
                                  [](const auto& bucket) { return tween::Has(bucket->Object()); }) &&
             Things().GetObjectGOCount() > 0 &&
             std::ranges::all_of(Things().GetListGO(), [](const auto& thing) { return !tween::Has(*thing); });
    });
  }
  // With wanted false this gives the first bucket of some other kind, which is how a test gets a
  // wrong bucket. It returns a reference, so finding no match has to throw.
  TortoiseBucket& BucketFor(BUCKET_TYPE type, bool wanted = true) const {
    for (const auto& bucket : buckets->list_Buckets) {
      if ((bucket->SelfType() == type) == wanted) return *bucket;
    }
    throw std::logic_error("no such bucket");
  }

  Ref<Sea_Animals_Tortoise> turtle;
  Ref<TortoiseSlandController> hills;
  Ref<TortoiseBucketController> buckets;
};

TEST_F(TurtleTest, AFullTreatmentIsHeardInOrder) {
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());
  // The hills' shaking and the things' popping up come and go with the child's pace.
  std::vector<std::string> heard;
  for (const std::string& name : Heard()) {
    // A name is compared with the last one kept, so repeats merge even when a shake came between
    // them: ITEM_EGG, BOX_SHAKE, ITEM_EGG, TRUE becomes ITEM_EGG, TRUE.
    if (name != "BOX_SHAKE" && name != "STAR_BUBBLE" && (heard.empty() || heard.back() != name))
      heard.push_back(name);
  }
  std::vector<std::string> expected = {"FIND", "SEA_FIND_TURTLE", "ANIMAL_SAD_TURTLE", "SEA_PROBLEM_TURTLE",
                                       "SEA_TURTLE_EGGS"};
  for (int hatchling = 0; hatchling < TortoiseSlandController::MAX_SLAND_HILL; ++hatchling) {
    expected.insert(expected.end(), {"ITEM_EGG", "TRUE", "ITEM_SPLASH"});
  }
  expected.insert(expected.end(), {"TOOL_OTHER", "SEA_TURTLE_BUCKET"});
  // The number of things differs from run to run, so it is measured, held to its range, and then
  // used to build the expected list. ITEM_BUCKET and TRUE alternate, so merging repeats leaves
  // these pairs whole.
  const int sorted = TimesHeard("ITEM_BUCKET");
  EXPECT_GE(sorted, 9);
  EXPECT_LE(sorted, 15);
  for (int i = 0; i < sorted; ++i) expected.insert(expected.end(), {"ITEM_BUCKET", "TRUE"});
  expected.insert(expected.end(), {"ANIMAL_HAPPY_TURTLE", "HELP", "SEA_HELP_TURTLE"});
  EXPECT_THAT(heard, ElementsAreArray(expected));
  // The merged list cannot show repeats, so they are counted here: each egg sounds once when it
  // cracks and once when it breaks, and each bucket sounds once.
  EXPECT_EQ(TimesHeard("ITEM_EGG"), 2 * TortoiseSlandController::MAX_SLAND_HILL);
  EXPECT_EQ(TimesHeard("TOOL_OTHER"), TortoiseBucket::kTypes);
}

TEST_F(TurtleTest, AHillGrowsItsEggOnceForEachTapThatFindsItStill) {
  TortoiseSland& hill = WaitingHill();
  // The skip button shows while the hill waits and must be gone within a second of the first taps.
  EXPECT_TRUE(TheLevel().buttonSkip->IsShow());
  // Two taps in quick succession: the egg is still growing at the second.
  hand->Tap(hill.selfSprite->Bounds().Centre());
  hand->Wait(0.05f);
  hand->Tap(hill.selfSprite->Bounds().Centre());
  hand->Wait(0.3f);
  ASSERT_TRUE(hill.slandEgg);
  TortoiseEgg& egg = *hill.slandEgg;
  // Half size proves that one tap counted; had the second one counted too, the scale would be on
  // its way to 1.
  EXPECT_FLOAT_EQ(egg.Object().LocalScale().x, 0.5f);
  hand->Wait(0.5f);
  EXPECT_FALSE(TheLevel().buttonSkip->IsShow());

  TapOn(*hill.selfSprite);
  EXPECT_FLOAT_EQ(egg.Object().LocalScale().x, 1);
  // Up and out: taps on the hill or the egg in the air change nothing.
  TapOn(*hill.selfSprite);
  TapOn(*egg.selfSprite);
  EXPECT_EQ(egg.tapCount, 0);
  ASSERT_TRUE(hand->WaitUntil([&] { return egg.IsWaitingForTaps(); }, 2));
  // The hill must be gone in both senses, switched off and out of the list of touchable objects.
  // The egg ends 20 units above the hill's starting place and at a smaller z, which is nearer to
  // the viewer.
  EXPECT_FALSE(hill.Object().IsActive());
  EXPECT_FALSE(IsWatched(hill.Object()));
  EXPECT_NEAR(egg.Object().Position().y, hill.startPos.y + 20, 0.01f);
  EXPECT_LT(egg.Object().Position().z, hill.startPos.z);
}

TEST_F(TurtleTest, TheEggCracksThenBreaksOnceAndIsTappedNoMore) {
  TortoiseEgg& egg = LandedEgg();
  TapOn(*egg.selfSprite);
  // The first tap only changes the picture; the hatchling comes with the second.
  EXPECT_EQ(egg.selfSprite->ImageName(), "egg_2");
  EXPECT_FALSE(egg.eggTortoiseChildScript);

  const Vec2 where = egg.selfSprite->Bounds().Centre();
  // A bare Tap is used because the 0.3 s wait in TapOn would hide whether the egg stops being
  // watched at once.
  hand->Tap(where);
  EXPECT_FALSE(IsWatched(egg.Object()));
  ASSERT_TRUE(egg.eggTortoiseChildScript);
  // Held on its own, because the egg is put away well before the hatchling reaches the sea.
  const Ref<TortoiseChild> hatchling = egg.eggTortoiseChildScript;
  // Taps while the halves fly and fade find nothing.
  for (int i = 0; i < 3; ++i) {
    hand->Tap(where);
    hand->Wait(0.1f);
  }
  EXPECT_EQ(TimesHeard("ITEM_EGG"), 2);
  // Exactly one of the pool's hatchlings is missing from its list, so the extra taps took no
  // second one. The cast is there because count_if gives a signed number and size an unsigned one.
  EXPECT_EQ(hills->script_TortoiseObjectPool->list_Tortoise.size() + 1,
            static_cast<std::size_t>(
                std::ranges::count_if(hills->script_TortoiseObjectPool->Object().Children(),
                                      [](const SceneObject* child) { return child->Get<TortoiseChild>(); })));
  ASSERT_TRUE(hand->WaitUntil([&] { return !egg.Object().IsActive(); }, 2));
  hand->Wait(0.5f);  // the voice begins as the others fade
  EXPECT_EQ(TimesHeard("TRUE"), 1);

  // The hatchling walks up to the sea and dives, and the next hill rises.
  ASSERT_TRUE(hand->WaitUntil([&] { return !hatchling->Object().IsActive(); }, 15));
  hand->Wait(0.1f);
  EXPECT_EQ(TimesHeard("ITEM_SPLASH"), 1);
  EXPECT_EQ(hills->curSlandHill, 2);
}

TEST_F(TurtleTest, HatchlingsAreBoysAndGirlsAndAReusedEggStartsWhole) {
  std::set<bool> girls;
  std::set<const TortoiseEgg*> eggs;
  // The condition doubles as a probe: it inspects the eggs at each poll and ends the play once the
  // first bucket exists.
  ASSERT_TRUE(PlayUntil([&] {
    // The set keeps addresses, so an egg that comes round again adds nothing and the size at the
    // end tells how many different eggs were used.
    for (const auto& egg : hills->script_TortoiseObjectPool->list_Eggs) eggs.insert(egg.Get());
    if (hills->currentSland && hills->currentSland->slandEgg) {
      const TortoiseEgg& egg = *hills->currentSland->slandEgg;
      if (egg.eggTortoiseChildScript)
        girls.insert(egg.eggTortoiseChildScript->script_Sea_Animals_TortoiseAnimation->IsGirl());
      // An egg that is visible but untapped must look new: the uncracked picture and both halves
      // shrunk to nothing. Anything left over from its last hatching would show here.
      if (egg.Object().LocalScale().x > 0 && egg.tapCount == 0) {
        EXPECT_EQ(egg.selfSprite->ImageName(), "egg");
        for (const auto& half : egg.eggPartSprite) EXPECT_EQ(half->Object().LocalScale().x, 0);
      }
    }
    return !buckets->list_Buckets.empty();
  }));
  EXPECT_EQ(eggs.size(), 1u);  // one egg, used three times
  EXPECT_TRUE(turtle->script_Sea_Animals_TortoiseAnimation->IsGirl());
}

TEST_F(TurtleTest, EachBucketShowsItsOwnKindAndTakesOnlyThat) {
  ASSERT_TRUE(PlayUntilBucketsHaveLanded());
  std::set<BUCKET_TYPE> kinds;
  for (const auto& bucket : buckets->list_Buckets) {
    kinds.insert(bucket->SelfType());
    EXPECT_EQ(bucket->spriteFront->ImageName(), "bin1_" + TortoiseBucket::TypeName(bucket->SelfType()));
    EXPECT_EQ(bucket->spriteBack->ImageName(), "bin2_" + TortoiseBucket::TypeName(bucket->SelfType()));
  }
  // The set drops duplicates, so three entries mean that no two buckets share a kind.
  EXPECT_EQ(kinds.size(), 3u);

  SceneObject& held = *playtest::FirstDraggable(Things());
  const auto& thing = *held.Get<TortoiseBucketObject>();
  const Rect own = BucketFor(thing.SelfType()).script_objectSizeGetter->ObjectRect();
  const Rect wrong = BucketFor(thing.SelfType(), false).script_objectSizeGetter->ObjectRect();
  // The order matters: the first two drops are refused and leave the thing free to be picked up
  // again, while the last one hands it over to the bucket. Open sand refuses silently, a wrong
  // bucket with two FALSE sounds, and 140 units above the right bucket's top edge still counts as
  // a hit.
  const DropCase cases[] = {
      {"open sand", {own.Centre().x, own.Bottom() - 40}, false, 0},
      {"a wrong bucket", wrong.Centre(), false, 2},
      {"just above its own bucket", {own.Centre().x, own.Top() + 140}, true, 0},
  };
  for (const DropCase& drop : cases) {
    SCOPED_TRACE(drop.what);
    // A press may first take a thing that lies over this one, and that thing's release is no part of the
    // case.
    ASSERT_TRUE(playtest::PickUp(*hand, Things(), held));
    // Comes after the pick up, so that sounds from presses on other things are not counted in this
    // case.
    Forget();
    hand->Carry(held, drop.place);
    hand->Release();
    hand->Wait(0.05f);
    // Being taken is read from the parent: an accepted thing hangs under its bucket.
    EXPECT_EQ(held.Parent() == &BucketFor(thing.SelfType()).Object(), drop.taken);
    EXPECT_EQ(TimesHeard("FALSE"), drop.falseHeard);
    EXPECT_EQ(TimesHeard("TRUE"), drop.taken ? 1 : 0);
    hand->Wait(1.2f);
  }
  // Taken, it sinks into its bucket, shrinking, and is put away; unless the bucket leaves with it first, for
  // the presses that took other things on the way may have ended the batch.
  EXPECT_TRUE(PlayUntil([&] { return !held.IsActive() || held.LocalScale().x < 1; }, 3));
}

TEST_F(TurtleTest, AThingLetGoHighLandsLowOnTheSandAndNeverLeavesTheView) {
  ASSERT_TRUE(PlayUntilBucketsHaveLanded());
  const Rect view = Camera::Main().View();
  // The sand reaches from 200 below the camera down to a third of the view's height below it.
  const float band = Camera::Main().Position().y - 200;
  const float low = Camera::Main().Position().y - ConfigMain::CameraSize().y / 3;
  SceneObject& held = *playtest::FirstDraggable(Things());
  // A point outside the view is pulled back to its edge on both axes, while z passes through
  // unchanged.
  const Vec3 far = buckets->OnMovePosition({view.Right() + 300, view.Top() + 300, -10});
  EXPECT_EQ(far, (Vec3{view.Right(), view.Top(), -10}));
  ASSERT_TRUE(playtest::PickUp(*hand, Things(), held));
  hand->MoveTo({view.Right() - 60, view.Top() - 60});
  // The view above the sand maps onto the sand, upside down: near the top edge is near the lower edge.
  const float above = (held.Position().y - band) / (view.Top() - band);
  hand->Release();
  hand->Wait(2);
  EXPECT_GT(above, 0.8f);
  EXPECT_NEAR(held.Position().y, band + (low - band) * above, 1);
  EXPECT_TRUE(held.IsActive());

  // From within the band it stays at its height.
  Drop(Things(), held, {view.Centre().x + 300, band - 30});
  hand->Wait(1);
  EXPECT_NEAR(held.Position().y, band - 30, 1);
}

TEST_F(TurtleTest, AFullBeachStillGivesTheNextThingAPlace) {
  ASSERT_TRUE(PlayUntilBucketsHaveLanded());
  // Stones every 90 units along the whole band, two rows deep: no spot is 100 from all of them.
  const Vec3 camera = Camera::Main().Position();
  const Vec2 view = ConfigMain::CameraSize();
  MovingObjectController& things = *buckets->script_MovingObjectController;
  // The row runs 90 units past the band on both sides, so its ends are as crowded as its middle.
  for (float x = camera.x - view.x / 3 - 90; x <= camera.x + view.x / 3 + 90; x += 90) {
    for (const float y : {camera.y - view.y / 3, camera.y - 200}) {
      SceneObject& stone = NewObject("stone");
      stone.SetPosition(Vec3{x, y, 0});
      // The stones must join the controller's list to count as neighbours when a place is sought.
      things.AddObjectToList(stone);
    }
  }
  const Vec3 spot = buckets->FreeSpot();
  EXPECT_GE(spot.x, camera.x - view.x / 3);
  EXPECT_LE(spot.x, camera.x + view.x / 3);
  EXPECT_GE(spot.y, camera.y - view.y / 3);
  EXPECT_LE(spot.y, camera.y - 200);
  // Midway between two stones 90 apart, each is 45 away, so a clearance above 30 can be had even
  // here.
  EXPECT_GT(buckets->GetMinDistance(spot), 30);
}

TEST_F(TurtleTest, EverythingTheChildTouchesIsInViewAndClearOfTheHomeButton) {
  const Rect view = Camera::Main().View();
  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  const auto fits = [&](const Rect& box) {
    return box.Left() >= view.Left() && box.Right() <= view.Right() && box.Bottom() >= view.Bottom() &&
           box.Top() <= view.Top() && !box.Overlaps(home);
  };
  // Without this flag the test would also pass if no thing had ever come to rest and been
  // measured.
  bool sawThings = false;
  ASSERT_TRUE(PlayUntil([&] {
    if (hills->currentSland && hills->currentSland->Object().IsActive()) {
      EXPECT_TRUE(fits(hills->currentSland->selfSprite->Bounds()));
    }
    for (const auto& thing : Things().GetListGO()) {
      // Entries can be null, and a thing in motion is left out because only its resting place has
      // to fit.
      if (thing && !tween::Has(*thing)) {
        EXPECT_TRUE(fits(thing->Get<TortoiseBucketObject>()->selfSprite->Bounds()));
        sawThings = true;
      }
    }
    return IsMeetingOver();
  }));
  EXPECT_TRUE(sawThings);
  const Rect mother = turtle->selfAnim->Bounds();
  EXPECT_LE(mother.Right(), view.Right() + 20);  // the tip of her tail
  for (const auto& bucket : buckets->list_Buckets) {
    EXPECT_LT(bucket->spriteFront->Bounds().Right(), mother.Left()) << "a bucket lands on her";
  }
}

TEST_F(TurtleTest, ASkipRemovesTheWaitingHillAndTheNextMeetingHatchesTwoEggs) {
  // Kept by reference, since the controller's current hill changes after the skip.
  const Ref<TortoiseSland> first = &WaitingHill();
  hand->Wait(1.9f);  // its first shake is near
  PressSkip();
  hand->Wait(0.3f);
  EXPECT_FALSE(first->Object().IsActive());
  EXPECT_FALSE(IsWatched(first->Object()));
  Forget();
  hand->Wait(3);
  EXPECT_EQ(TimesHeard("BOX_SHAKE"), 0) << "a hill that has gone shakes no more";

  ComeBack();
  // The skipped hill is used up: the count already stands at 2 when she is met again, which leaves
  // two of the three eggs and so two splashes.
  EXPECT_EQ(hills->curSlandHill, 2);
  int splashes = 0;
  ASSERT_TRUE(PlayUntil([&] {
    splashes = TimesHeard("ITEM_SPLASH");
    return !buckets->list_Buckets.empty();
  }));
  EXPECT_EQ(splashes, 2);
  EXPECT_TRUE(PlayToTheEnd());
}

}  // namespace
}  // namespace pip
