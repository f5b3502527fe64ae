#include "worlds/winter/yak/yak_nail.h"

#include "engine/assembly.h"
#include "engine/drawing.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class YakNailTest : public EngineTest {
 protected:
  YakNailTest() {
    slots = std::make_shared<std::vector<Ref<SceneObject>>>();
    for (const Vec2 place : {Vec2{0, 0}, Vec2{250, 0}}) slots->push_back(NewObject("slot", {place, -6}));
  }
  YakNail& NewNail(Vec2 place) {
    SceneObject& object = NewObject("nail", {place, -7});
    auto& nail = object.Add<YakNail>();
    nail.selfSprite = AddSprite(object, Drawing::Get("yak_stairs"), "nail");
    nail.list_SnailsPos = slots;
    return nail;
  }

  YakNail::Slots slots;
};

// A nail let go within reach of a free slot is set there, leaning; the slot is taken for every other nail.
TEST_F(YakNailTest, ANailNearAFreeSlotIsSetThereAndTakesItFromTheOthers) {
  struct Case {
    Vec2 from;
    bool set;
    Vec2 at;
  };
  const Case cases[] = {
      {{30, -30}, true, {0, 0}},      // within 50 of the first slot
      {{20, 10}, false, {20, 10}},    // that slot is taken now, and the other is far
      {{250, 60}, false, {250, 60}},  // 60 from the second
      {{210, 20}, true, {250, 0}},
  };
  for (const Case& c : cases) {
    YakNail& nail = NewNail(c.from);
    EXPECT_EQ(nail.CheckPos(), c.set) << c.from.x;
    EXPECT_EQ(nail.IsInPos(), c.set);
    EXPECT_EQ(nail.Object().Position(), (Vec3{c.at, -7}));  // its own depth, in front of the boards
    EXPECT_EQ(nail.Object().Rotation(), c.set ? 360 + YakNail::kSetAngle : 0);  // kept within a turn
  }
  EXPECT_TRUE(slots->empty());
}

TEST_F(YakNailTest, AStruckNailShowsItsHeadDrivenHome) {
  YakNail& nail = NewNail({0, 0});
  nail.SetUsed();
  EXPECT_EQ(nail.selfSprite->ImageName(), "nail12");
}

}  // namespace
}  // namespace pip
