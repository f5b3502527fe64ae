/*
 * Plays the hedgehog's treatment: microbes peep out of tufts of fur, are dragged to a plate, and
 * from there go into jars of their own type. The fur controller holds the tufts and the microbes
 * that are out, the plate those that were caught, and the pot controller the jars. A microbe loses
 * its tuft when the plate takes it, which is how the helpers tell the two stages apart. Tests that
 * use the plate's position first wait until it has no parent, as it is then in place. The jars
 * come after eight catches, and take microbes only once they have landed.
 */
#include "worlds/autumn/hedgehog/hedgehog.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/camera.h"
#include "engine/tween.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "playtest/animals/gestures.h"
#include "support/meeting_test.h"
#include "worlds/autumn/autumn_scene.h"

namespace pip {
namespace {

using ::testing::ElementsAreArray;

class HedgehogTest : public MeetingTest {
 protected:
  void SetUp() override {
    hedgehog = Meet<Autumn_Animals_Hedgehog>(BuildAutumnScene);
    fur = hedgehog->script_HedgehogFurController;
    plate = hedgehog->script_HedgehogPlate;
    jars = hedgehog->script_HedgehogPotController;
  }

  // Compares addresses, so it is true just for this very object while the drag controller lists it
  // as one that can be taken.
  bool IsListed(const SceneObject& object) const {
    return std::ranges::any_of(Drag().GetListGO(),
                               [&](const Ref<SceneObject>& listed) { return listed.Get() == &object; });
  }
  // The first microbe that is out of its tuft and can be caught.
  HedgehogMicrobe* OutOfItsTuft() const {
    // A microbe on the plate has no tuft any more, and one that cannot be dragged is not listed;
    // both are passed over.
    for (const auto& microbe : fur->List_MicrobeShow()) {
      if (microbe->script_HedgehogFur && IsListed(microbe->Object())) return microbe.Get();
    }
    return nullptr;
  }
  // Plays until a microbe has peeped all the way out, and takes it in hand.
  HedgehogMicrobe& Catch() {
    // Fully out means raised by two thirds of its height. The 1 taken off lets it count just
    // before the movement has quite ended.
    const auto isUp = [&] {
      const HedgehogMicrobe* microbe = OutOfItsTuft();
      return microbe && microbe->Object().LocalPosition().y >= microbe->selfSprite->Size().y * 2 / 3 - 1;
    };
    EXPECT_TRUE(PlayUntil(isUp));
    HedgehogMicrobe& microbe = *OutOfItsTuft();
    hand->Press(microbe.Object().Position().xy());
    EXPECT_EQ(Drag().GetMoveObject(), &microbe.Object());
    // It is returned still in hand: the caller has to carry it or let it go before catching
    // another.
    return microbe;
  }
  // all_of is true for an empty list, so the check for jars has to come first.
  bool PlayUntilJarsHaveLanded() {
    return PlayUntil([&] {
      return !jars->List_Pots().empty() &&
             std::ranges::all_of(jars->List_Pots(), [](const auto& pot) { return pot->isShowing; });
    });
  }
  // With wanted false it gives the first jar of some other type, for trying a wrong one. Null if
  // no jar matches.
  HedgehogPot* JarOfType(int type, bool wanted = true) const {
    for (const auto& pot : jars->List_Pots()) {
      if ((pot->SelfPotType() == type) == wanted) return pot.Get();
    }
    return nullptr;
  }

  Ref<Autumn_Animals_Hedgehog> hedgehog;
  Ref<HedgehogFurController> fur;
  Ref<HedgehogPlate> plate;
  Ref<HedgehogPotController> jars;
};

TEST_F(HedgehogTest, AFullTreatmentIsHeardInOrder) {
  WaitForSilence();
  ASSERT_TRUE(PlayToTheEnd());

  // A wave scratches once for each of its tufts; this player lets one microbe of the wave of three sink back.
  const std::vector<std::string> caught = {"STAR_BUBBLE", "ITEM_MICROBE", "TRUE"};
  std::vector<std::string> expected = {"FIND", "AUTUMN_FIND_HEDGEHOG", "ANIMAL_SAD_HENDEHOG",
                                       "AUTUMN_PROBLEM_HEDGEHOG", "AUTUMN_HEDGEHOG_MICROB"};
  // The catches add up to 8, one for each tuft. The tufts left go 8, 7, 6, 4, 2, 0: with 4 left
  // three microbes come out, and the one that sinks back leaves 2 for the last wave.
  for (const int catches : {1, 1, 2, 2, 2}) {
    expected.push_back("ITEM_SCRATCHING");
    for (int i = 0; i < catches; ++i) expected.insert(expected.end(), caught.begin(), caught.end());
  }
  expected.insert(expected.end(), {"ANIMAL_HAPPY_HENDEHOG", "AUTUMN_HEDGEHOG_BANK", "ITEM_GLASS"});
  // Putting the microbes into the jars makes the same three sounds as catching them.
  for (int i = 0; i < 8; ++i) expected.insert(expected.end(), caught.begin(), caught.end());
  expected.insert(expected.end(), {"ANIMAL_HAPPY_HENDEHOG", "HELP", "AUTUMN_HELP_HEDGEHOG"});
  EXPECT_THAT(Heard(), ElementsAreArray(expected));
  // One for each jar, though the list shows the run as a single entry.
  EXPECT_EQ(TimesHeard("ITEM_GLASS"), 8);
}

TEST_F(HedgehogTest, FewerTuftsBringMoreMicrobesAtOnceEachFromItsOwnTuftWithItsOwnColour) {
  std::map<std::size_t, std::size_t> waves;  // tufts left: microbes out
  std::set<int> onThePlate;
  bool wasEmpty = true;
  ASSERT_TRUE(PlayUntil([&] {
    const auto& out = fur->List_MicrobeShow();
    // Looks for the step from none out to some out, so a wave is counted once and before a catch
    // can change the number of tufts or microbes.
    if (wasEmpty && !out.empty()) {
      waves[fur->List_FurShow().size()] = out.size();
      std::set<int> types;
      std::set<const SceneObject*> tufts;
      for (const auto& microbe : out) {
        types.insert(microbe->SelfType());
        tufts.insert(microbe->Object().Parent());
      }
      // Equal sizes mean no duplicates: no two microbes of a wave share a type or a tuft.
      EXPECT_EQ(types.size(), out.size());
      EXPECT_EQ(tufts.size(), out.size());
    }
    wasEmpty = out.empty();
    // Gathered at every check in a set, so seeing the same microbe again adds nothing.
    for (const auto& microbe : plate->list_AddedMicrobe) onThePlate.insert(microbe->SelfType());
    return !jars->List_Pots().empty();
  }));
  // Covers every number of tufts from 8 down to 1, although one play need not meet them all: which
  // numbers turn up depends on how many microbes sink back.
  const std::map<std::size_t, std::size_t> sizes = {{8, 1}, {7, 1}, {6, 2}, {5, 2},
                                                    {4, 3}, {3, 3}, {2, 2}, {1, 1}};
  std::set<std::size_t> seen;
  for (const auto& [tufts, out] : waves) {
    EXPECT_EQ(out, sizes.at(tufts)) << tufts << " tufts left";
    seen.insert(out);
  }
  // The play has to meet waves of one, two and three, or the table above would be tested in part.
  EXPECT_EQ(seen, (std::set<std::size_t>{1, 2, 3}));
  // Eight different types were caught, so none came twice and none is missing.
  EXPECT_EQ(onThePlate.size(), 8u);
}

TEST_F(HedgehogTest, AHeldMicrobeNeverSinksAndADroppedOneGoesBackIntoItsTuft) {
  HedgehogMicrobe& microbe = Catch();
  // Held as a Ref, so that the test can ask afterwards whether the tuft has survived.
  const Ref<HedgehogFur> tuft = microbe.script_HedgehogFur;
  const int type = microbe.SelfType();
  // Long enough for a microbe left alone to sink. This one must still be out and of visible size.
  hand->Wait(5);
  EXPECT_EQ(fur->List_MicrobeShow().size(), 1u);
  EXPECT_GT(microbe.selfSprite->scale.x, 0);

  hand->MoveTo(hedgehog->selfAnim->Bounds().Centre() + Vec2{0, 200});
  hand->Release();
  // At once on release it stands fully out of its tuft again. The position is local, so it is
  // measured from the tuft and not from where it was dropped.
  EXPECT_EQ(microbe.Object().LocalPosition().xy(), (Vec2{0, microbe.selfSprite->Size().y * 2 / 3}));
  // From there it sinks like any other: its width goes to 0 and it can no longer be taken.
  hand->Wait(1);
  EXPECT_EQ(microbe.selfSprite->scale.x, 0);
  EXPECT_FALSE(IsListed(microbe.Object()));
  ASSERT_TRUE(tuft);
  EXPECT_EQ(fur->List_FurShow().size(), 8u);
  // Its type must be back in the store exactly once: missing, it could not come out again, and
  // doubled, it could come twice.
  EXPECT_EQ(std::ranges::count(fur->List_MicrobeType(), type), 1);
}

TEST_F(HedgehogTest, OnlyADropInsideThePlateBurstsTheTuft) {
  // Drops land this far to one side or the other of the plate's edge, so the pairs below pin the
  // border closely.
  const float edge = 2;
  ASSERT_TRUE(PlayUntil([&] { return plate->Object().Parent() == nullptr; }));
  const Rect box = plate->selfSprite->Bounds();
  const std::pair<Vec2, bool> drops[] = {{{box.Left() - edge, box.Centre().y}, false},
                                         {{box.Centre().x, box.Top() + edge}, false},
                                         {{box.Left() + edge, box.Centre().y}, true},
                                         {{box.Centre().x, box.Bottom() + edge}, true}};
  std::size_t tufts = fur->List_FurShow().size();
  for (const auto& [place, taken] : drops) {
    SCOPED_TRACE(place.x);
    HedgehogMicrobe& microbe = Catch();
    hand->Carry(microbe.Object(), place);
    hand->Release();
    hand->Wait();
    EXPECT_EQ(microbe.Object().Parent() == &plate->Object(), taken);
    // Only a taken microbe must have lost its tuft; a refused one may keep it.
    EXPECT_FALSE(microbe.script_HedgehogFur && taken);
    // The bool counts as 0 or 1, so the two drops that are taken bring the tufts from 8 to 6.
    tufts -= taken;
    EXPECT_EQ(fur->List_FurShow().size(), tufts);
  }
}

TEST_F(HedgehogTest, MicrobesDroppedOnOneSpotTakeTwoSpotsAndOneMovedOnThePlateStaysOnIt) {
  ASSERT_TRUE(PlayUntil([&] { return plate->Object().Parent() == nullptr; }));
  const Vec2 middle = plate->Object().Position().xy();
  HedgehogMicrobe& first = Catch();
  hand->Carry(first.Object(), middle);
  hand->Release();
  HedgehogMicrobe& second = Catch();
  hand->Carry(second.Object(), middle);
  hand->Release();
  hand->Wait();
  // Dropped on the same point, the second must move to another spot, and both must lie exactly on
  // places from the plate's own list.
  EXPECT_NE(first.Object().Position().xy(), second.Object().Position().xy());
  for (const HedgehogMicrobe* microbe : {&first, &second}) {
    EXPECT_TRUE(std::ranges::any_of(plate->list_MicrobePosition, [&](const auto& spot) {
      return spot->Position() == microbe->Object().Position();
    }));
  }

  // Dragged far off, it stays on the plate, and comes to rest on a spot once more: no tuft goes for it.
  const std::size_t tufts = fur->List_FurShow().size();
  Forget();
  ASSERT_TRUE(playtest::PickUp(*hand, Drag(), first.Object()));
  hand->MoveTo(middle + Vec2{500, 250});
  // The farthest the middle of a microbe can be from the middle of the plate without sticking out.
  // With a plate 400 wide and a microbe 60 wide that would be 170.
  const Vec2 room = (plate->selfSprite->Size() - first.selfSprite->Size()) / 2;
  const Vec2 off = first.Object().Position().xy() - plate->Object().Position().xy();
  // Checked while it is still in hand: the limit holds during the drag and not just after the
  // release.
  EXPECT_NEAR(off.x, room.x, 0.01f);
  EXPECT_NEAR(off.y, room.y, 0.01f);
  hand->Release();
  hand->Wait();
  EXPECT_EQ(first.Object().Parent(), &plate->Object());
  EXPECT_EQ(fur->List_FurShow().size(), tufts);
  EXPECT_EQ(TimesHeard("TRUE"), 1);
  EXPECT_EQ(hedgehog->Animation().SelfFaceStatus(), FACE_STATUS::hapy);
}

TEST_F(HedgehogTest, JarsTakeOnlyTheirOwnMicrobeOnceTheyHaveLanded) {
  // Just 0.2 seconds after the jars appear they are still on their way, and the lookup must find
  // none for the microbe, not even its own.
  ASSERT_TRUE(PlayUntil([&] { return !jars->List_Pots().empty(); }));
  hand->Wait(0.2f);
  HedgehogMicrobe& microbe = *plate->list_AddedMicrobe.front();
  const Vec3 onThePlate = microbe.Object().Position();
  HedgehogPot& own = *JarOfType(microbe.SelfType());
  ASSERT_FALSE(own.isShowing);
  EXPECT_EQ(jars->CheckPotByPos(microbe), nullptr);

  ASSERT_TRUE(PlayUntilJarsHaveLanded());
  // A wrong jar is heard refusing with two FALSE sounds, while a drop on nothing is silent in that
  // respect.
  const DropCase cases[] = {
      {"nowhere", plate->Object().Position().xy() + Vec2{0, 300}, false, 0},
      {"a wrong jar", JarOfType(microbe.SelfType(), false)->Object().Position().xy(), false, 2},
      {"its own jar", own.Object().Position().xy(), true, 0}};
  for (const DropCase& drop : cases) {
    SCOPED_TRACE(drop.what);
    Forget();
    Drop(Drag(), microbe.Object(), drop.place);
    hand->Wait();
    EXPECT_EQ(own.microbeScript.Get() == &microbe, drop.taken);
    if (!drop.taken) {
      // A refused microbe goes back to the very spot it had on the plate, so one home position
      // serves all the cases.
      EXPECT_EQ(microbe.Object().Position(), onThePlate);
    }
    EXPECT_EQ(TimesHeard("FALSE"), drop.falseHeard);
    EXPECT_EQ(TimesHeard("TRUE"), drop.taken ? 1 : 0);
    // Once in its jar the microbe leaves the drag list and cannot be pulled out again.
    EXPECT_EQ(IsListed(microbe.Object()), !drop.taken);
    // Leaves time for the effects of this drop before the next one clears the sounds.
    hand->Wait(1.2f);
  }

  // A jar that holds its microbe refuses every other, even of its own type.
  HedgehogMicrobe& other = *plate->list_AddedMicrobe.back();
  EXPECT_FALSE(own.AddMicrobe(other));
}

TEST_F(HedgehogTest, ThePlateGoesWithTheLastMicrobeAndTheJarsAfterIt) {
  // With jars out, one object left to drag means the last microbe is still on the plate.
  ASSERT_TRUE(PlayUntil([&] { return Drag().GetObjectGOCount() == 1 && !jars->List_Pots().empty(); }));
  // The plate's own movement is the sign that it has begun to leave, and by then nothing may be
  // left to drag.
  EXPECT_TRUE(PlayUntil([&] { return tween::Has(plate->Object()); }, 10));
  EXPECT_EQ(Drag().GetObjectGOCount(), 0);
  ASSERT_TRUE(PlayUntil([&] { return !plate->Object().IsActive(); }, 3));
  // When the plate is switched off its top edge must already be under the view, so it slides out
  // of sight and does not vanish before the player's eyes.
  const float seen = Camera::Main().View().Bottom();
  EXPECT_LT(plate->selfSprite->Bounds().Top(), seen);
  hand->Wait(1.9f);
  // The list may keep its entries; what counts is that they read false because the jars are gone.
  EXPECT_TRUE(std::ranges::none_of(jars->List_Pots(), [](const auto& pot) { return bool(pot); }));
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(HedgehogTest, EverythingThatComesToRestIsInViewAndClearOfTheHomeButton) {
  const Rect view = Camera::Main().View();
  const Rect home = TheLevel().buttonMainMenu->selfSprite->Bounds();
  // True only if the whole box lies in view, not just its middle.
  const auto inView = [&](const Rect& box) {
    return box.Left() >= view.Left() && box.Right() <= view.Right() && box.Bottom() >= view.Bottom() &&
           box.Top() <= view.Top();
  };
  ASSERT_TRUE(PlayUntil([&] { return plate->Object().Parent() == nullptr; }));
  EXPECT_TRUE(inView(plate->selfSprite->Bounds()));
  EXPECT_FALSE(plate->selfSprite->Bounds().Overlaps(home));
  EXPECT_EQ(plate->Object().Rotation(), 0);
  EXPECT_TRUE(inView(hedgehog->selfAnim->Bounds()));

  ASSERT_TRUE(PlayUntilJarsHaveLanded());
  // By the time the jars have landed the hedgehog has left on the right: even its left edge is
  // beyond the view.
  EXPECT_GT(hedgehog->selfAnim->Bounds().Left(), view.Right());
  EXPECT_EQ(hedgehog->Object().LocalScale().x, 1);
  for (const auto& pot : jars->List_Pots()) {
    EXPECT_TRUE(inView(pot->selfSprite->Bounds()));
    // The lid is checked against the home button by itself, as it is a sprite apart from the jar.
    EXPECT_FALSE(pot->coverSprite->Bounds().Overlaps(home)) << pot->coverSprite->ImageName();
    EXPECT_FALSE(pot->selfSprite->Bounds().Overlaps(plate->selfSprite->Bounds()));
    EXPECT_NEAR(pot->Object().Position().z, -9, 0.01f);
  }
  // Eight different lid pictures, so no two jars look alike from above.
  std::set<std::string> lids;
  for (const auto& pot : jars->List_Pots()) lids.insert(pot->coverSprite->ImageName());
  EXPECT_EQ(lids.size(), 8u);
}

TEST_F(HedgehogTest, ATuftThatBurstsIsGoneWithItsPuff) {
  HedgehogMicrobe& microbe = Catch();
  // Fetched before the drop, because the way to the puff leads through the tuft, which is gone
  // once it has burst.
  const Ref<SceneObject> puff = microbe.script_HedgehogFur->furBungAnim->Object();
  hand->Carry(microbe.Object(), plate->Object().Position().xy());
  hand->Release();
  hand->Wait();
  // The puff has to outlast its tuft for a moment to be seen, yet be gone within a second.
  ASSERT_TRUE(puff);
  EXPECT_TRUE(puff->IsActive());
  hand->Wait(1);
  EXPECT_FALSE(puff);
}

TEST_F(HedgehogTest, ASkipBeforeTheFirstTapLeavesItAllForTheNextMeeting) {
  PressSkip();
  // Taps after a skip must start nothing: neither the plate nor a first microbe may appear.
  hand->Tap(PlaceOf(TheBat()));
  hand->Tap(hedgehog->selfAnim->Bounds().Centre());
  hand->Wait(2);
  EXPECT_FALSE(plate->Object().IsActive());
  EXPECT_TRUE(fur->List_MicrobeShow().empty());

  ComeBack();
  EXPECT_TRUE(PlayToTheEnd());
}

}  // namespace
}  // namespace pip
