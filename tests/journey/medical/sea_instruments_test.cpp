#include "engine/assembly.h"
#include "engine/clock.h"
#include "journey/medical/fish_drop.h"
#include "journey/medical/medical_drops.h"
#include "journey/medical/medical_spray.h"
#include "support/engine_test.h"

namespace pip {
namespace {

const Drawing& Tools() { return Drawing::Get("fish_tools"); }

class SeaInstrumentsTest : public EngineTest {
 protected:
  MedicalSpray& MakeSpray() {
    return Instantiate<MedicalSpray>([](SceneObject& root) {
      auto& spray = root.Add<MedicalSpray>();
      spray.selfSprite = AddSprite(root, Tools(), "spray");
      spray.spriteRay = AddFollower(root, Tools(), "spray2");
      spray.spriteRay->colour = Colour::White(0);
    });
  }
  MedicalDrops& MakeBottle() {
    return Instantiate<MedicalDrops>([](SceneObject& root) {
      auto& bottle = root.Add<MedicalDrops>();
      bottle.selfSprite = AddSprite(root, Tools(), "drops");
      bottle.workPointGO = AddMark(root, Tools(), "drops_tip");
      bottle.prefab_Drop = [](SceneObject& drop) {
        AddSprite(drop, Tools(), "drop");
        drop.Add<FishDrop>();
      };
    });
  }
};

// However soon it is hidden, the cloud stays for three seconds from its showing; later, it fades at once.
TEST_F(SeaInstrumentsTest, TheSprayCloudStaysThreeSecondsFromItsShowing) {
  MedicalSpray& spray = MakeSpray();
  for (const auto& [hiddenAfter, fadesAfter] : {std::pair{0.6f, 3.f}, {3.5f, 3.5f}}) {
    const float shown = clocks::FixedTime();
    spray.ShowRay();
    Run(hiddenAfter);
    spray.HideRay();
    spray.ShowRay();  // waiting to fade, it cannot be shown again
    ASSERT_TRUE(RunUntil([&] { return spray.spriteRay->colour.a < 0.99f; }, 5)) << hiddenAfter;
    EXPECT_NEAR(clocks::FixedTime() - shown, fadesAfter, 0.05f) << hiddenAfter;
    ASSERT_TRUE(RunUntil([&] { return !spray.IsRayShow(); }, 1)) << hiddenAfter;
    EXPECT_NEAR(clocks::FixedTime() - shown, fadesAfter + 0.25f, 0.05f) << hiddenAfter;
    EXPECT_EQ(spray.spriteRay->colour.a, 0);
  }
}

// One drop in each half second; it falls at 300 a second, is full size after a tenth of its fall, and goes
// back to the bottle's pool to be given out again.
TEST_F(SeaInstrumentsTest, TheBottleGivesADropEachHalfSecondAndReusesIt) {
  MedicalDrops& bottle = MakeBottle();
  Run(1);
  const Vec3 tip = bottle.workPointGO->Position();
  const Vec3 eye = tip - Vec3{0, 150, 0};
  FishDrop* first = bottle.ShowDrop(eye);
  ASSERT_NE(first, nullptr);
  float landedAfter = -1;
  const float start = clocks::FixedTime();
  first->OnDropDownComplete = [&](FishDrop&) { landedAfter = clocks::FixedTime() - start; };
  Run(0.06f);
  EXPECT_NEAR(first->Object().LocalScale().x, 1, 1e-4f);
  Run(0.34f);
  EXPECT_EQ(bottle.ShowDrop(eye), nullptr);
  Run(0.2f);
  ASSERT_NEAR(landedAfter, 0.5f, 0.03f);
  EXPECT_FALSE(first->Object().IsActiveSelf());
  EXPECT_EQ(bottle.ShowDrop(eye), first);
  EXPECT_TRUE(first->Object().IsActiveSelf());
  EXPECT_EQ(first->Object().Position().x, tip.x);
}

}  // namespace
}  // namespace pip
