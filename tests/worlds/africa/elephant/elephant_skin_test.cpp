/*
 * These tests drive the mud and the sores of the elephant's skin directly, on bare objects without
 * a scene. Mud is worn away by calls that bring a spoon to it, whereas a sore runs by itself over
 * time once its treatment has started.
 */
#include "engine/assembly.h"
#include "support/engine_test.h"
#include "worlds/africa/elephant/elephant_dirty_controller.h"
#include "worlds/africa/elephant/elephant_sores.h"

namespace pip {
namespace {

class ElephantSkinTest : public EngineTest {
 protected:
  static Sprite& Patch(float alpha) {
    Sprite& sprite = AddSprite(NewObject("patch"), Drawing::Get("elephant"), "mud_1");
    sprite.colour.a = alpha;
    return sprite;
  }
};

TEST_F(ElephantSkinTest, MudComesOffPatchByPatchAndIsReportedCleanOnceByTheNextCheck) {
  auto& mud = NewObject("skin").Add<ElephantDirtyController>();
  mud.list_DirtySprites = {Patch(0.015f), Patch(0.005f)};
  int reports = 0;
  mud.OnElephantDirtyClean = [&] { ++reports; };
  const SceneObject& over = NewObject("spoon");
  const SceneObject& beside = NewObject("spoon", {300, 0, 0});

  EXPECT_EQ(mud.CheckDirty(beside), 0);
  for (const float removed : {0.01f, 0.005f}) EXPECT_NEAR(mud.CheckDirty(over), removed, 1e-6);
  EXPECT_EQ(mud.list_DirtySprites[1]->colour.a, 0.005f);
  EXPECT_EQ(mud.CheckDirty(over), 0.005f);
  EXPECT_EQ(reports, 0);
  for (const SceneObject* spoon : {&beside, &over}) {
    EXPECT_EQ(mud.CheckDirty(*spoon), 0);
    EXPECT_EQ(reports, 1);
  }
}

TEST_F(ElephantSkinTest, ASoreGlowsForASecondAndThenFadesWithItsGlow) {
  auto& sore = NewObject("sore").Add<ElephantSores>();
  sore.selfSprite = Patch(1);
  sore.additiionalSprite = Patch(0);
  sore.StartTreat();
  // The rows are half seconds: the glow reaches full at one second, then both fade until two.
  for (const auto& [own, glow] : {std::pair{1., 0.5}, {1., 1.}, {0.5, 0.5}, {0., 0.}}) {
    Run(0.5f);
    EXPECT_NEAR(sore.selfSprite->colour.a, own, 0.04);
    EXPECT_NEAR(sore.additiionalSprite->colour.a, glow, 0.04);
  }
}

}  // namespace
}  // namespace pip
