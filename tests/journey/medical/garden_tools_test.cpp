/*
 * Builds each garden tool on its own, gives it the calls a drag or a kit would make, and reads
 * back angle, height, scale and usability after set stretches of simulated time. The swing and bob
 * tests rest on speeds and durations, so a change of speed in a tool shifts the moments at which
 * they look. The later tests cover the way out of the bag and back, and the working points marked
 * in the drawing.
 */
#include <algorithm>

#include "engine/scene.h"
#include "engine/tween.h"
#include "journey/medical/garden_tools_template.h"
#include "journey/medical/instrument_hammer.h"
#include "journey/medical/instrument_rake.h"
#include "journey/medical/instrument_shovel.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class GardenToolsTest : public EngineTest {
 protected:
  // The builder runs inside Instantiate, so the piece is complete before it is moved to its place.
  // The scene keeps the object; callers get only a reference.
  template <class Tool>
  static Tool& Make(MEDICAL_ITEMS_TYPE type, const char* part, Vec3 at = {}) {
    Tool& tool =
        Instantiate<Tool>([=](SceneObject& root) { MakePiece<Tool>(root, type, GardenTools(), part); });
    tool.Object().SetPosition(at);
    return tool;
  }
  // Brings the rotation into -180 to 180, so a turn stored as 275 reads as -85 and can be compared
  // with a signed angle.
  static float Angle(const MedicalMain& tool) { return std::remainder(tool.Object().Rotation(), 360.f); }
};

TEST_F(GardenToolsTest, TheRakeRakesOnlyOnceItHasSwungUpright) {
  auto& rake = Make<InstrumentRake>(MEDICAL_ITEMS_TYPE::rake, "rake");
  rake.PutUp();
  Run(0.3f);  // 85 degrees at 200 a second take 0.425 s
  EXPECT_FALSE(rake.IsCanUse());
  Run(0.2f);
  EXPECT_TRUE(rake.IsCanUse());
  EXPECT_NEAR(Angle(rake), -85, 0.01f);

  rake.PutDown();
  EXPECT_FALSE(rake.IsCanUse());
  Run(0.5f);
  EXPECT_NEAR(Angle(rake), 0, 0.01f);

  // Let go halfway up, it never becomes usable.
  rake.PutUp();
  // At 200 a second this reaches about 40 of the 85 degrees. The full second after letting go is
  // longer than a whole swing, so a swing up that was still running would show.
  Run(0.2f);
  rake.PutDown();
  Run(1);
  EXPECT_FALSE(rake.IsCanUse());
}

TEST_F(GardenToolsTest, TheShovelBobsUpFirstAndComesBackToItsHeightWhenItStops) {
  auto& shovel = Make<InstrumentShovel>(MEDICAL_ITEMS_TYPE::shovel, "shovel", {100, 50, -6});
  std::vector<float> heights;
  const auto dig = [&](float seconds) {
    // The condition returns false each time, so the run lasts the full time and the lambda serves
    // as a hook on each step.
    RunUntil(
        [&] {
          shovel.StartDig();  // as the drag asks, every step
          heights.push_back(shovel.Object().Position().y);
          return false;
        },
        seconds);
  };
  dig(1);
  EXPECT_GT(heights.at(1), 50);
  // The bob swings 20 either way around the starting height of 50.
  EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 70, 0.01f);
  EXPECT_NEAR(*std::min_element(heights.begin(), heights.end()), 30, 0.01f);
  EXPECT_TRUE(shovel.IsDigStart());

  shovel.StopDig();
  EXPECT_FALSE(shovel.IsDigStart());
  Run(0.15f);
  EXPECT_NEAR(shovel.Object().Position().y, 50, 0.01f);
  EXPECT_NEAR(shovel.Object().Position().x, 100, 0.01f);

  // Let go while it bobs, it keeps where the bob had got to.
  heights.clear();
  dig(0.1f);
  shovel.StopDig();
  shovel.PutDown();
  const float kept = shovel.Object().Position().y;
  EXPECT_GT(kept, 55);
  Run(0.3f);
  // Exact equality is meant: a bob or a return still running would change the height within these
  // 0.3 seconds.
  EXPECT_EQ(shovel.Object().Position().y, kept);
}

TEST_F(GardenToolsTest, TheHammerWorksTippedAndRestsUpright) {
  auto& hammer = Make<InstrumentHammer>(MEDICAL_ITEMS_TYPE::hammer, "hammer");
  hammer.PutDown();
  Run(0.35f);
  // Down is the tilted pose here and up is the level one, the reverse of the rake, which tilts on
  // PutUp.
  EXPECT_NEAR(Angle(hammer), 60, 0.01f);
  hammer.PutUp();
  Run(0.35f);
  EXPECT_NEAR(Angle(hammer), 0, 0.01f);
}

TEST_F(GardenToolsTest, RakeAndShovelHangBelowTheBagAndGoBackToWhereTheyCameOut) {
  for (auto [type, part] :
       {std::pair{MEDICAL_ITEMS_TYPE::rake, "rake"}, {MEDICAL_ITEMS_TYPE::shovel, "shovel"}}) {
    SCOPED_TRACE(part);
    const Vec3 onTheBag{-200, 100, -8};
    GardenTool& tool = Make<GardenTool>(type, part, onTheBag);
    // A starting scale that is neither 1 nor 0.5 shows that Show and Hide end at fixed sizes and
    // do not multiply the present one.
    tool.Object().SetLocalScale({0.6f, 0.6f, 1});
    int shown = 0;
    int hidden = 0;
    tool.OnMedicalShowComplete = [&](MedicalMain&) { ++shown; };
    tool.OnMedicalHideComplete = [&](MedicalMain&) { ++hidden; };

    tool.Show();
    Run(0.55f);
    ASSERT_EQ(shown, 1);
    const Vec2 offset = tool.script_objectSizeGetter->Offset();
    // The offset is taken off the target. With an offset of (10, -5) the origin would end at
    // (-210, -75), from -200 - 10 and 100 - 180 + 5.
    EXPECT_NEAR(tool.Object().Position().x, onTheBag.x - offset.x, 0.5f);
    EXPECT_NEAR(tool.Object().Position().y, onTheBag.y - 180 - offset.y, 0.5f);
    EXPECT_NEAR(tool.Object().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(tool.StartPos(), onTheBag);

    tool.Hide(0.2f);
    Run(0.15f);
    // The argument of Hide is a wait: 0.15 of the 0.2 seconds have passed and no tween may have
    // begun.
    EXPECT_FALSE(tween::Has(tool.Object()));
    ASSERT_TRUE(RunUntil([&] { return hidden == 1; }, 3));
    EXPECT_NEAR(Distance(tool.Object().Position(), onTheBag), 0, 0.5f);
    EXPECT_NEAR(tool.Object().LocalScale().x, 0.5f, 1e-4f);
  }
}

TEST_F(GardenToolsTest, EachToolWorksCloseToWhereTheFingerHoldsIt) {
  for (const char* mark : {"rake_point", "shovel_point", "hammer_point"}) {
    SCOPED_TRACE(mark);
    EXPECT_LE(Length(GardenTools().Mark(mark).Point()), 60);
  }
  // The rake is held exactly at its working point, a stricter demand than the 60 units allowed to
  // all three.
  EXPECT_EQ(GardenTools().Mark("rake_point").Point(), Vec2{});
}

}  // namespace
}  // namespace pip
