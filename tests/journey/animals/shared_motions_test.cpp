/*
 * Checks two motions that several animals share: a thing falling off the screen and a row laid out
 * in random order. Both tests move the camera away from the origin first, so code that measured
 * from the scene's centre instead of the view would fail.
 */
#include <algorithm>
#include <set>

#include "engine/assembly.h"
#include "engine/camera.h"
#include "journey/animals/fall_off.h"
#include "journey/animals/random_row.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class SharedMotionsTest : public EngineTest {
 protected:
  static Sprite& Thing(std::string_view part, Vec3 position = {}) {
    return AddSprite(NewObject("thing", position), Drawing::Get("kit"), part);
  }
};

TEST_F(SharedMotionsTest, AFallingThingIsDestroyedOnlyOnceItIsOutOfView) {
  Camera::Main().Object().SetPosition(Vec2{0, -100});
  const Ref<Sprite> thing = Thing("bag", {0, 100, 0});
  FallOffScreen(*thing);

  Run(1.15f);  // of (100 + 800) / 750
  ASSERT_TRUE(thing);
  float lastY = 0;
  // The thing vanishes within a step, so its height is noted before each one. The last height must
  // lie below the view's lower edge at -500, that is -100 less half of 800.
  while (thing) {
    lastY = thing->Object().Position().y;
    Step();
  }
  EXPECT_LT(lastY, -500);
}

TEST_F(SharedMotionsTest, ARowIsCentredWhereAskedAndEvenlySpacedInAnyOrder) {
  Camera::Main().Object().SetPosition(Vec2{3000, 0});
  const std::vector<Sprite*> items{&Thing("bag"), &Thing("cap"), &Thing("bucket")};
  std::set<const Sprite*> seenFirst;
  for (int round = 0; round < 20; ++round) {
    const float right = round % 2 ? -175 : 0;
    LayOutRandomRow(items, 285, right);
    auto row = items;
    std::ranges::sort(row, {}, [](const Sprite* item) { return item->Object().Position().x; });
    // Side -1 gives the left edge and 1 the right. The items differ in width, so gaps and centring
    // are measured between edges, not between positions.
    const auto edge = [&](int i, float side) {
      return row[i]->Object().Position().x + side * row[i]->Size().x / 2;
    };
    EXPECT_NEAR(edge(1, -1) - edge(0, 1), 40, 0.01);
    EXPECT_NEAR(edge(2, -1) - edge(1, 1), 40, 0.01);
    EXPECT_NEAR((edge(0, -1) + edge(2, 1)) / 2, 3000 + right, 0.01);
    EXPECT_EQ(row[0]->Object().Position().y, -285);
    // Over twenty rounds each of the three items should have stood leftmost at least once.
    seenFirst.insert(row[0]);
  }
  EXPECT_EQ(seenFirst.size(), items.size());
}

}  // namespace
}  // namespace pip
