/*
 * Builds a wolf without a scene or a meeting and calls its tools' methods directly, so that their
 * positions, angles and scales can be checked against exact numbers. The fixture makes the wolf,
 * Out puts one of its tools into the world by itself, and the test then advances time with
 * RunUntil.
 */
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "framework/stage/depth.h"
#include "journey/hero/bat_template.h"
#include "journey/medical/medical_toothbrush.h"
#include "journey/medical/medical_toothpaste.h"
#include "journey/medical/medical_tweezers.h"
#include "support/engine_test.h"
#include "worlds/autumn/wolf/wolf.h"
#include "worlds/autumn/wolf/wolf_template.h"

namespace pip {
namespace {

using enum MEDICAL_ITEMS_TYPE;

class WolfToolsTest : public EngineTest {
 protected:
  // The config, the audio controller and the bat come before the wolf, which is thus made in a
  // world that already has them.
  WolfToolsTest() {
    ConfigMain::OnInit();
    NewObject("audio").Add<AudioController>();
    Instantiate(BuildBat).SetPosition({-345, 165});
    wolf = Instantiate<Autumn_Animals_Wolf>(BuildWolf);
    Step();
  }

  // With no parent, the tool's local and world positions agree and nothing above it can move or
  // hide it. The wolf must still own a piece of this type, and it must be a Tool.
  template <class Tool>
  Tool& Out(MEDICAL_ITEMS_TYPE type, Vec2 place) {
    auto& tool = *wolf->GetMedicalItem<Tool>(type);
    tool.Object().SetParent(nullptr);
    tool.Object().SetActive(true);
    tool.Object().SetPosition({place, depth::kTools});
    Step();
    return tool;
  }

  Ref<Autumn_Animals_Wolf> wolf;
};

TEST_F(WolfToolsTest, TheTweezersCloseOnAThingAtTheirTipsAndLetItFallOutOfTheView) {
  // The enumerator needs its full name here, because the variable being declared already hides the
  // short one in its own initializer.
  auto& tweezers = Out<MedicalTweezers>(MEDICAL_ITEMS_TYPE::tweezers, {0, 0});
  auto& item = Instantiate<WolfItem>(wolf->script_WolfMouthController->prefab_Item);
  item.SetSelfType(3);
  item.Object().SetPosition({300, 200, -5});
  item.Object().SetRotation(40);
  // This handle turns false when the item is destroyed, which the plain reference could not show.
  const Ref<WolfItem> stuck = item;

  tweezers.AddItemObject(item);
  EXPECT_EQ(item.Object().Parent(), &tweezers.Object());
  EXPECT_EQ(item.Object().LocalPosition(), MedicalTweezers::kHeldAt);
  EXPECT_EQ(item.Object().LocalRotation(), 0);
  EXPECT_NEAR(Distance(item.Object().Position().xy(), tweezers.workPointGO->Position().xy()), 0, 1);
  // The remainder folds the angle around zero, so 350 and -10 both read as -10.
  EXPECT_NEAR(std::remainder(tweezers.selfSprite->Object().LocalRotation(), 360.f), -10, 1e-3);
  EXPECT_NEAR(tweezers.downTweezerSprite->Object().LocalRotation(), 10, 1e-3);

  tweezers.RemoveItemObject();
  EXPECT_EQ(tweezers.TweezersObjScript(), nullptr);
  EXPECT_EQ(tweezers.selfSprite->Object().LocalRotation(), 0);
  EXPECT_EQ(item.Object().Parent(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return !stuck; }, 2));
}

TEST_F(WolfToolsTest, TheTubeSqueezesPasteAlongTheBrushAndFliesBackToWhereItLeftTheBag) {
  const Vec2 bag{-160, 0};
  auto& brush = Out<MedicalToothbrush>(toothbrush, {100, -200});
  auto& tube = Out<MedicalToothpaste>(toothpaste, bag);
  // The place to fly back to is set to where the tube now lies, so the end of its flight can be
  // measured against `bag`.
  tube.SetStartPos({bag, -8});
  Sprite& paste = *brush.spriteToothPaste;
  const Vec3 beside = brush.workpointGO->Position() + Vec3{-40, 20, 0};

  tube.StartPasteToBrush(beside, paste);
  ASSERT_TRUE(RunUntil([&] { return paste.Object().LocalScale().y > 0; }, 3));
  EXPECT_NEAR(Distance(tube.Object().Position().xy(), beside.xy()), 0, 10);
  // The wolf puts the tube away for good once it is back in the bag, so it is watched through a handle.
  const Ref<MedicalToothpaste> held(tube);
  float furthest = 0;
  Vec2 last;
  float lastScale = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        if (!held) return true;
        last = held->Object().Position().xy();
        lastScale = held->Object().LocalScale().x;
        furthest = std::max(furthest, last.x);
        return Distance(last, bag) < 0.5f;
      },
      4));
  EXPECT_NEAR(Distance(last, bag), 0, 5);  // as seen in the last step of its flight
  // The tube moves 80 to the right while squeezing: from an x of 60 it would have to reach 140
  // before turning back.
  EXPECT_NEAR(furthest, beside.x + 80, 1);
  EXPECT_NEAR(paste.Object().LocalScale().y, 0.5f, 1e-3);
  EXPECT_NEAR(lastScale, 0.5f, 0.05f);
}

}  // namespace
}  // namespace pip
