/*
 * Tests the wolf's mouth by calling its controller directly, with no hand and no meeting around
 * it. Open builds a wolf and activates the mouth, which deals problems to the teeth; a test then
 * picks a tooth by its problem and passes CleanDirty a bare object standing where the tool would
 * be. Animations and the pool of chips move on only when a test lets steps run, so calls made
 * between two steps happen at the same moment.
 */
#include <algorithm>
#include <set>

#include "engine/assembly.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "support/engine_test.h"
#include "worlds/autumn/wolf/wolf.h"
#include "worlds/autumn/wolf/wolf_template.h"

namespace pip {
namespace {

class WolfMouthTest : public EngineTest {
 protected:
  WolfMouthTest() {
    ConfigMain::OnInit();
    NewObject("audio").Add<AudioController>();
  }

  // A wolf whose mouth has just opened.
  WolfMouthController& Open() {
    // One step passes before the mouth is activated and another before it is handed over, so the
    // wolf is never opened in the step that built it.
    wolf = Instantiate<Autumn_Animals_Wolf>(BuildWolf);
    Step();
    wolf->script_WolfMouthController->Object().SetActive(true);
    Step();
    return *wolf->script_WolfMouthController;
  }

  // A tooth with this problem has to exist, as the search result is used unchecked. The first test
  // holds the dealing to at least two stones, one caries and three dirty teeth.
  static WolfTooth& First(WolfMouthController& mouth, PROBLEM_TYPE problem) {
    return **std::ranges::find_if(mouth.list_Tooth,
                                  [&](const auto& tooth) { return tooth->SelfProblem() == problem; });
  }
  static SceneObject& Point(Vec2 place) { return NewObject("point", {place, 0}); }
  static Vec2 Middle(const WolfTooth& tooth) { return tooth.selfSprite->Bounds().Centre(); }
  int Chips() const { return static_cast<int>(FindAll<WolfParticalDirty>().size()); }

  Ref<Autumn_Animals_Wolf> wolf;
};

TEST_F(WolfMouthTest, FourThingsAreStuckOnFourPlacesAndStonesAreDealtFirstAndShiftedOnce) {
  const Drawing& teeth = Drawing::Get("wolf_teeth");
  // The dealing varies from one wolf to the next, so several are opened and the counts are held to
  // ranges.
  for (int meeting = 0; meeting < 12; ++meeting) {
    WolfMouthController& mouth = Open();
    std::set<int> kinds;
    std::set<std::pair<float, float>> places;
    for (const auto& item : mouth.List_ToothItems()) {
      kinds.insert(item->SelfType());
      places.insert({item->Object().Position().x, item->Object().Position().y});
    }
    // Sets drop duplicates, so four kinds and four places mean that no kind comes twice and no two
    // things share a spot.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(places.size(), 4u);

    const int stones = mouth.GetProblemsTeath(PROBLEM_TYPE::stone);
    const int caries = mouth.GetProblemsTeath(PROBLEM_TYPE::caries);
    EXPECT_TRUE(stones >= 2 && stones <= 4) << stones;
    EXPECT_TRUE(caries >= 1 && caries <= 2) << caries;
    EXPECT_GE(mouth.GetProblemsTeath(PROBLEM_TYPE::dirty), 3);
    EXPECT_EQ(mouth.GetFillingNeed(), 0);

    const Vec2 head = mouth.selfAnim->Object().Position().xy();
    for (std::size_t i = 0; i < mouth.list_Tooth.size(); ++i) {
      const WolfTooth& tooth = *mouth.list_Tooth[i];
      EXPECT_EQ(tooth.cariesSprite->Object().IsActiveSelf(), tooth.SelfProblem() == PROBLEM_TYPE::caries);
      if (tooth.SelfProblem() != PROBLEM_TYPE::stone) continue;
      // Marks are numbered from 1 and the list from 0, so the first tooth reads tooth_1_spot.
      const DrawingMark& spot = teeth.Mark("tooth_" + std::to_string(i + 1) + "_spot");
      // With the head at 100 and the spot at 50, an unshifted stone would lie at 150. It must be
      // at 137 for a spot without an angle and at 167 for any other; a shift made twice would show
      // as -26 or 34.
      const float shift = tooth.spriteProblem->Object().Position().y - (head.y + spot.Point().y);
      EXPECT_NEAR(shift, spot.angle == 0 ? -13 : 17, 0.01f) << "tooth " << i + 1;
    }
    wolf->Object().Destroy();
    for (const auto& item : mouth.List_ToothItems()) item->Object().Destroy();
  }
}

TEST_F(WolfMouthTest, EachToolCleansOnlyItsOwnProblemAndATeethCountsCleanOnTheFortiethStroke) {
  WolfMouthController& mouth = Open();
  WolfTooth& dirty = First(mouth, PROBLEM_TYPE::dirty);
  WolfTooth& caries = First(mouth, PROBLEM_TYPE::caries);
  const SceneObject& onDirt = Point(Middle(dirty));
  // Far enough below the middle of the tooth that the right tool finds nothing to clean.
  const SceneObject& between = Point({Middle(dirty).x, Middle(dirty).y - 95});

  // Three misses: the wrong tool on dirt, the dirt tool on caries, and the right tool beside the
  // tooth. None may fade a problem or throw chips.
  mouth.CleanDirty(onDirt, PROBLEM_TYPE::caries);
  mouth.CleanDirty(Point(Middle(caries)), PROBLEM_TYPE::dirty);
  mouth.CleanDirty(between, PROBLEM_TYPE::dirty);
  EXPECT_EQ(dirty.spriteProblem->colour.a, 1);
  EXPECT_EQ(caries.spriteProblem->colour.a, 1);
  EXPECT_EQ(Chips(), 0);

  for (int stroke = 1; stroke < 40; ++stroke) mouth.CleanDirty(onDirt, PROBLEM_TYPE::dirty);
  EXPECT_EQ(dirty.SelfProblem(), PROBLEM_TYPE::dirty);
  // Each stroke takes a fortieth, 0.025, so 39 of them leave 1 - 0.975 = 0.025 and the problem
  // still stands.
  EXPECT_NEAR(dirty.spriteProblem->colour.a, 0.025f, 1e-4);
  mouth.CleanDirty(onDirt, PROBLEM_TYPE::dirty);
  EXPECT_EQ(dirty.SelfProblem(), PROBLEM_TYPE::none);
  EXPECT_FALSE(dirty.spriteProblem->Object().IsActiveSelf());
}

TEST_F(WolfMouthTest, ChipsFlyInPacksOfFourAtMostFiveTimesASecondAndAreUsedAgain) {
  WolfMouthController& mouth = Open();
  Run(0.3f);  // the first pack may only come a while after the game has begun
  WolfTooth& caries = First(mouth, PROBLEM_TYPE::caries);
  const SceneObject& drill = Point(Middle(caries));
  mouth.CleanDirty(drill, PROBLEM_TYPE::caries);
  mouth.CleanDirty(drill, PROBLEM_TYPE::caries);
  const auto chips = FindAll<WolfParticalDirty>();
  // Two strokes without a step between them give one pack, not eight chips.
  ASSERT_EQ(chips.size(), 4u);
  for (const WolfParticalDirty* chip : chips) {
    EXPECT_EQ(chip->Object().Position().xy(), chips.front()->Object().Position().xy());
    EXPECT_EQ(chip->selfSprite->ImageName(), "dirty_part_2");
  }

  // Chips go back to the pool only between steps, so a pack shows as four more in flight.
  int packs = 0;
  for (int step = 0; step < 120; ++step) {
    const int before = Chips();
    caries.spriteProblem->colour.a = 1;  // it never comes clean
    mouth.CleanDirty(drill, PROBLEM_TYPE::caries);
    // The comparison adds 1 for a stroke that threw a pack and 0 otherwise.
    packs += Chips() - before == 4;
    Step();
  }
  EXPECT_GE(packs, 9);
  EXPECT_LE(packs, 10);
  // Ten packs made afresh would be 40 chips. Counting the inactive ones too, no more than three
  // packs may exist, so the returned chips must serve again.
  EXPECT_LE(mouth.script_WolfParticalController->Object()
                .GetAllInChildren<WolfParticalDirty>(Search::WithInactive)
                .size(),
            12u);
}

TEST_F(WolfMouthTest, AFillingThatIsSentAwayBeforeItHasRisenIsGoneAllTheSame) {
  Open();
  const Ref<WolfFilling> filling = Instantiate<WolfFilling>(wolf->prefab_Filling);
  filling->Show(0.5f);
  Step();
  // The rise takes half a second and only one step of it has run, so the two animations meet. The
  // reference turns false once the filling is destroyed.
  filling->Hide(0);
  EXPECT_TRUE(RunUntil([&] { return !filling; }, 2));
}

TEST_F(WolfMouthTest, AFillingGoesIntoTheFirstDrilledToothThatWaitsForOne) {
  WolfMouthController& mouth = Open();
  WolfTooth& tooth = First(mouth, PROBLEM_TYPE::caries);
  // Clearing the problem by hand stands in for the forty strokes of the drill. A caries counts as
  // needing a filling only from then on; before drilling the need is 0.
  tooth.SetSelfProblem(PROBLEM_TYPE::none);
  ASSERT_EQ(mouth.GetFillingNeed(), 1);
  auto& filling = Instantiate<WolfFilling>(wolf->prefab_Filling);
  mouth.AddFilling(filling);
  // Leaves the filling time to reach the hole, where its parent, place and scale are then checked.
  Run(0.6f);

  EXPECT_EQ(mouth.GetFillingNeed(), 0);
  EXPECT_EQ(tooth.Script_WolfFilling(), &filling);
  EXPECT_EQ(filling.Object().Parent(), &tooth.Object());
  EXPECT_EQ(filling.Object().Position().xy(), tooth.cariesSprite->Object().Position().xy());
  EXPECT_NEAR(filling.Object().LocalScale().x, WolfFilling::kInTheHole, 1e-4);
}

}  // namespace
}  // namespace pip
