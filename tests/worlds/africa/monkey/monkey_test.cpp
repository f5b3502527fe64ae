/*
 * Plays the rescue of the monkey from its cage: three rounds of keys and locks, then a meal from
 * the gift box. List_Keys grows by three a round and keeps the keys of earlier rounds, so its size
 * tells the round and an index picks a key of a given row. PlayUntilRound brings a test to the
 * point where a round can be played, and LockOf tells a key that fits from one that does not. The
 * candy is dragged through the controller that the gift box holds.
 */
#include "worlds/africa/monkey/monkey.h"

#include <set>

#include "engine/camera.h"
#include "journey/hero/bat_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/africa/africa_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class MonkeyTest : public MeetingTest {
 protected:
  void SetUp() override {
    monkey = Meet<Africa_Animals_Monkey>(BuildAfricaScene);
    cage = monkey->script_MonkeyCageController;
  }

  // The count says which round it is, 6 keys for round 2, and the second condition that something
  // can already be taken.
  bool PlayUntilRound(std::size_t round) {
    return PlayUntil([&] { return cage->List_Keys().size() == 3 * round && Drag().GetObjectGOCount() > 0; });
  }
  // Null for a key that fits none of the locks, which is how the tests recognise a false one.
  MonkeyLock* LockOf(const MonkeyKey& key) {
    for (const auto& lock : cage->list_Lock) {
      if (lock->SelfLockId() == key.SelfKeyId()) return lock.Get();
    }
    return nullptr;
  }

  Ref<Africa_Animals_Monkey> monkey;
  Ref<MonkeyCageController> cage;
};

TEST_F(MonkeyTest, AFullRescueIsHeardInOrder) {
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());

  // clang-format off
  EXPECT_THAT(Heard(), ElementsAreArray({
      "FIND", "AFRICA_FIND_MONKEY", "ANIMAL_SAD_MONKEY", "AFRICA_PROBLEM_MONKEY", "AFRICA_MONKEY_KEY",
      "ITEM_KEY", "TOOL_METALL", "ITEM_LOCK", "TRUE", "TOOL_METALL",
      "ITEM_KEY", "TOOL_METALL", "ITEM_LOCK", "TRUE", "TOOL_METALL",
      "ITEM_KEY", "TOOL_METALL", "ITEM_LOCK", "TRUE", "TOOL_METALL",
      "ITEM_LOCK", "ANIMAL_HAPPY_MONKEY",
      "AFRICA_MONKEY_EAT", "STAR_BUBBLE", "EAT", "HELP", "AFRICA_HELP_MONKEY"}));
  // clang-format on
  EXPECT_EQ(TimesHeard("ITEM_KEY"), 3 + 5 + 7);
  // Two in a row, which the list above shows as a single entry.
  EXPECT_EQ(TimesHeard("EAT"), 2);
  EXPECT_FALSE(monkey->script_MonkeyGiftBox);
}

TEST_F(MonkeyTest, EachRowIsInViewWithTwoMoreKeysOfWhichOneFits) {
  for (const std::size_t round : {1, 2, 3}) {
    ASSERT_TRUE(PlayUntilRound(round));
    const Rect view = Camera::Main().View();
    std::set<std::string> pictures;
    int fitting = 0;
    for (const MonkeyKey* key : cage->Object().GetAllInChildren<MonkeyKey>()) {
      pictures.insert(key->selfSprite->ImageName());
      EXPECT_TRUE(view.Contains(key->Object().Position().xy()));
      // The position must be in view and the picture must fit from side to side; above and below
      // it may reach over the edge.
      EXPECT_GE(key->selfSprite->Bounds().Left(), view.Left());
      EXPECT_LE(key->selfSprite->Bounds().Right(), view.Right());
      fitting += LockOf(*key) != nullptr;
    }
    // The pictures number 3, 5 and 7. Three keys join in each round and the one that opened a lock
    // no longer counts, so in round three 9 listed keys less 2 used ones leave 7.
    EXPECT_EQ(pictures.size(), 2 * round + 1);
    EXPECT_EQ(fitting, 1);
  }
}

TEST_F(MonkeyTest, AKeyThatDoesNotFitJumpsBackAndOnlyAClosedLockSaysNo) {
  ASSERT_TRUE(PlayUntilRound(1));
  // Read in round 1, while this lock is still shut. By round 2 it is the opened one, and a wrong
  // key dropped there must not be refused.
  const Vec2 opened = LockOf(*cage->List_Keys()[0])->spriteLockBottom->Bounds().Centre();
  ASSERT_TRUE(PlayUntilRound(2));
  hand->Wait();
  const Rect closed = LockOf(*cage->List_Keys()[3])->spriteLockBottom->Bounds();
  // A false key of the first row: it is still about in round 2 and can be tried on both locks.
  const MonkeyKey& fake = *cage->List_Keys()[1];
  const Vec3 home = fake.Object().Position();
  // This point lies half a key's height below the lock's lower edge. Dropping 5 under it and 5
  // over it brackets the limit at which the lock begins to refuse; y grows upwards.
  const Vec2 middleAtTheEdge{closed.Centre().x, closed.Bottom() - fake.selfSprite->Size().y / 2};

  const std::pair<Vec2, bool> drops[] = {{opened, false},
                                         {middleAtTheEdge - Vec2{0, 5}, false},
                                         {middleAtTheEdge + Vec2{0, 5}, true},
                                         {{closed.Centre().x, closed.Top() - 5}, true}};
  for (const auto& [tip, refused] : drops) {
    SCOPED_TRACE(tip.y);
    // Clears the sounds of the drop before, so that the count of FALSE belongs to this one.
    Forget();
    Drop(Drag(), fake.Object(), tip);
    hand->Wait();
    EXPECT_EQ(fake.Object().Position(), home);
    EXPECT_EQ(monkey->selfAnim->IsPlaying("Wrong"), refused);
    EXPECT_EQ(TimesHeard("FALSE") > 0, refused);
    // Gives the refusal time to end, or the next drop could still find "Wrong" playing.
    hand->Wait(3);
  }
}

TEST_F(MonkeyTest, NoKeyCanBeTakenFromTheRightDropUntilTheNextRowHasRisen) {
  ASSERT_TRUE(PlayUntilRound(1));
  // The happy face marks the moment the right key has been dropped. The key just used is still in
  // the list, so it too must refuse to be picked up.
  ASSERT_TRUE(PlayUntil([&] { return monkey->Animation().SelfFaceStatus() == FACE_STATUS::hapy; }));
  for (const auto& key : cage->List_Keys()) EXPECT_FALSE(playtest::PickUp(*hand, Drag(), key->Object()));
}

TEST_F(MonkeyTest, ItPacesWithinTheCageAndStaysPutOnceThatHasFallen) {
  const SceneObject& body = monkey->selfAnim->Object();
  std::set<int> stops;
  for (int i = 0; i < 300; ++i) {
    hand->Wait();
    // Positions are noted just while it stands, so the walk between the two ends adds none.
    // Rounding keeps tiny differences from showing up as further stops.
    if (monkey->selfAnim->IsPlaying("Stay")) stops.insert(std::lround(body.LocalPosition().x));
  }
  EXPECT_THAT(stops, ElementsAre(-130, 130));

  ASSERT_TRUE(PlayUntil([&] { return !cage->Object().IsActive(); }));
  // The cage is inactive by now, hence the search that includes inactive objects. A top edge under
  // the bottom of the view means the piece has fallen out of sight entirely.
  for (const Sprite* piece : cage->Object().GetAllInChildren<Sprite>(Search::WithInactive)) {
    EXPECT_LT(piece->Bounds().Top(), Camera::Main().View().Bottom()) << piece->ImageName();
  }
  const Vec3 place = body.Position();
  hand->Wait(10);
  EXPECT_EQ(body.Position(), place);
  EXPECT_EQ(body.LocalScale().x, 1);
}

TEST_F(MonkeyTest, ACandyLaidAsideStaysInFrontAndCanStillBeGiven) {
  const MovingObjectController& drag = *monkey->script_MonkeyGiftBox->script_MovingObjectController;
  ASSERT_TRUE(PlayUntil([&] { return playtest::FirstDraggable(drag) != nullptr; }));
  // A Ref, so that the test can ask after the meal whether the candy is gone.
  const Ref<SceneObject> candy = *playtest::FirstDraggable(drag);
  Drop(drag, *candy, PlaceOf(TheBat()));
  hand->Wait();
  hand->Wait(3);
  ASSERT_TRUE(candy);
  EXPECT_LT(candy->Position().z, TheBat().Object().Position().z);
  EXPECT_EQ(monkey->selfAnim->FindBone("mouth")->ImageName(), "mouth");

  EXPECT_TRUE(PlayToTheEnd());
  EXPECT_FALSE(candy);
}

TEST_F(MonkeyTest, AfterASkipADoubleTapBeginsTheFirstRoundOnce) {
  PressSkip();
  // After a skip the tap must not start a round, so the list stays empty until the meeting is
  // resumed.
  hand->Tap(monkey->selfAnim->Bounds().Centre());
  hand->Wait(0.5f);
  EXPECT_TRUE(cage->List_Keys().empty());

  ComeBack();
  // Two taps with no wait between them must start one round: 3 keys, not 6.
  for (int i = 0; i < 2; ++i) hand->Tap(monkey->selfAnim->Bounds().Centre());
  hand->Wait(0.5f);
  EXPECT_EQ(cage->List_Keys().size(), 3u);
  EXPECT_TRUE(PlayToTheEnd());
}

}  // namespace
}  // namespace pip
