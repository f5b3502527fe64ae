/*
 * Follows the fox on her hill and the little ones that rise beside it in waves of two: her cub and
 * a decoy. The fixture sends her to the hill and returns once the first wave is listed, so tests
 * start while it is still rising. Wave picks one of the two, Grab waits for it and takes it, and
 * the place of the release decides the rest: over the fox it is accepted or refused, elsewhere it
 * runs off.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "support/engine_test.h"
#include "worlds/winter/fox/fox.h"
#include "worlds/winter/fox/fox_template.h"

namespace pip {
namespace {

// The fox met with the camera on her camera point, already walking to her hill.
class FoxHillTest : public EngineTest {
 protected:
  FoxHillTest() {
    ConfigMain::OnInit();
    NewObject("audio").Add<AudioController>();
    fox = Instantiate<Winter_Animals_Fox>(BuildFox);
    fox->Object().SetPosition(Vec2{345, -355});
    Step();
    Carrier().MoveToHill();
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a constructor.
    EXPECT_TRUE(RunUntil([&] { return !Children().List_Childs().empty(); }, 12));
  }

  FoxController& Carrier() { return *fox->script_FoxController; }
  FoxChildController& Children() { return *fox->script_FoxChildController; }
  FoxChild& Wave(bool cub) {
    for (const auto& child : Children().List_Childs())
      if (child && child->isFox == cub) return *child;
    // A reference has to be returned even on failure, so the test is marked failed and given the
    // first of the wave, which must not be empty.
    ADD_FAILURE() << "no such little one";
    return *Children().List_Childs().front();
  }
  // Waits until it is up, then grabs it by its middle.
  void Grab(FoxChild& child) {
    // Two conditions: the child may be taken, and it is less than 1 from its resting point. A
    // press on one still moving up could miss it.
    ASSERT_TRUE(RunUntil(
        [&] {
          return child.isCanGet &&
                 Distance(child.Object().Position().xy(), child.PositionPointGO()->Position().xy()) < 1;
        },
        3));
    Press(child.pointRotationGO->Position().xy());
    Step();
  }
  Rect FoxBounds() { return fox->script_Winter_Animals_FoxAnimation->selfAnim->Bounds(); }

  Ref<Winter_Animals_Fox> fox;
};

TEST_F(FoxHillTest, AWaveIsHerCubAndOthersThatRiseApartAndSinkUnlessGrabbed) {
  // A reference to the live list, not a copy, so it changes as the wave sinks.
  const auto& wave = Children().List_Childs();
  ASSERT_EQ(wave.size(), 2u);
  EXPECT_NE(wave[0]->isFox, wave[1]->isFox);
  const Vec2 hole = wave[0]->PositionPointGO()->Position().xy();
  EXPECT_TRUE(RunUntil([&] { return Distance(wave[0]->Object().Position().xy(), hole) < 1; }, 2));
  // When the first has reached its point the second is still on its way, so the two don't rise
  // together.
  EXPECT_GT(Distance(wave[1]->Object().Position().xy(), wave[1]->PositionPointGO()->Position().xy()), 1);
  const Ref<FoxChild> first = wave[0];
  const Ref<FoxChild> second = wave[1];
  ASSERT_TRUE(RunUntil([&] { return !first && !second; }, 5));
  ASSERT_TRUE(RunUntil([&] { return !Children().List_Childs().empty(); }, 1.2f));
  // A cub that sinks again by itself is not counted as caught.
  EXPECT_EQ(Children().FoxChildCatch(), 0);
}

TEST_F(FoxHillTest, ACubDroppedOnTheRisenFoxIsTakenDownAndADecoyIsRefused) {
  FoxChild& cub = Wave(true);
  const Ref<FoxChild> held = cub;
  Grab(cub);
  // Her bounds move while she rises, so the place for the drop is measured when her tween is over.
  ASSERT_TRUE(RunUntil([&] { return !tween::Has(Carrier().Object()); }, 2));
  const Vec2 onHer = FoxBounds().Centre();
  MoveTo(onHer);
  Step(3);
  Release(onHer);
  Step();
  EXPECT_EQ(Children().FoxChildCatch(), 1);
  // She holds the very cub that was dropped, and the count has gone up before she carries it down.
  EXPECT_EQ(Carrier().Held(), &cub);
  ASSERT_TRUE(RunUntil([&] { return !held; }, 3));
  // The cub is destroyed when she is down at her hiding place, not at the drop.
  EXPECT_NEAR(Carrier().Object().Position().y, Carrier().HillHidePos().y, 1);

  ASSERT_TRUE(RunUntil([&] { return Children().List_Childs().size() == 2; }, 5));
  FoxChild& decoy = Wave(false);
  Grab(decoy);
  // She has to come up again for the decoy before it can be dropped on her.
  ASSERT_TRUE(RunUntil([&] { return !tween::Has(Carrier().Object()); }, 2));
  MoveTo(FoxBounds().Centre());
  Step(3);
  Release(FoxBounds().Centre());
  Step();
  // Still 1 from the cub; a decoy on her adds nothing and makes her face sad.
  EXPECT_EQ(Children().FoxChildCatch(), 1);
  EXPECT_EQ(fox->script_Winter_Animals_FoxAnimation->SelfFaceStatus(), FACE_STATUS::sad);
  EXPECT_THAT(Played(), ::testing::Contains(::testing::StartsWith("Bad_")));
}

TEST_F(FoxHillTest, ALittleOneLetGoStopsTurningAndRunsFacingItsWay) {
  FoxChild& child = Wave(false);
  Grab(child);
  // Let go at once, while it is still turning upright from its hole's tilt.
  const Vec2 left = Camera::Main().Object().Position().xy() + Vec2{-150, 150};
  MoveTo(left);
  Release(left);
  // Read right after the release. If the turn went on, ten steps later the angle would differ.
  const float angle = child.Object().Rotation();
  Step(10);
  EXPECT_EQ(child.Object().Rotation(), angle);
  // The sign of the x scale gives the way it faces, so its size is kept apart to show that turning
  // round doesn't change it.
  const float size = std::abs(child.Object().LocalScale().x);
  // It was dropped 150 left of the camera's middle, so it runs left and its x scale becomes
  // negative.
  ASSERT_TRUE(RunUntil([&] { return child.Object().LocalScale().x < 0; }, 2));

  // Caught again as it runs left, and dropped right of the middle, it runs right and faces right.
  Press(child.pointRotationGO->Position().xy());
  Step();
  const Vec2 right = Camera::Main().Object().Position().xy() + Vec2{150, 150};
  MoveTo(right);
  Step(3);
  Release(right);
  // Waits until it has come down to a height of -205, with 1 to spare, before its direction is
  // read.
  ASSERT_TRUE(RunUntil([&] { return child.Object().Position().y <= -205 + 1; }, 3));
  Step(2);
  EXPECT_GT(child.Object().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(std::abs(child.Object().LocalScale().x), size);
}

}  // namespace
}  // namespace pip
