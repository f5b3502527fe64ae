/*
 * Lays a strip of road from tiles and decorations and checks their number, their places and how
 * the layer moves with the camera. Each test changes a default road through Lay, which builds a
 * fresh level around it and returns the finished layer. The default is 3300 long, ten tiles of
 * 330, with decorations exactly 100 apart, so the expected counts can be worked out by hand.
 */
#include "engine/assembly.h"
#include "engine/camera.h"
#include "journey/level/countryside.h"
#include "support/engine_test.h"

namespace pip {
namespace {

constexpr float kTile = 330;

// Lays a road of rails, changed as the test likes, and stops before the level's start.
class LandscapeTest : public EngineTest {
 protected:
  // The result refers into the level just built, so use it up before the next Lay, which restarts
  // everything.
  const ParalaxObjectClass& Lay(const std::function<void(ParalaxObjectClass&)>& change) {
    Restart();
    Instantiate([&](SceneObject& root) {
      WorldPlan plan = CountrysidePlan(GAME_LIST::Afrika, "africa", {300, 400});
      auto& level = BuildLevel(plan);
      ParalaxObjectClass road{.prefab_LevelObject = Part("rails"), .levelContainerGO = root, .len = 3300};
      road.decorationObjectsInfo = {.decorationObjects = {Part("smoke"), Part("engine")},
                                    .distanceBeetwenObjectsMin = 100,
                                    .distanceBeetwenObjectsMax = 100};
      change(road);
      level.paralax = {road};
    });
    return TheLevel().paralax[0];
  }

  static Template Part(const char* name) {
    return [name](SceneObject& root) {
      AddSprite(root, Drawing::Get("train"), name);
      // The collider is only 100 wide on a tile of 330, which leaves gaps in the ground between
      // one tile and the next.
      root.Add<BoxCollider>(Rect::Around({}, {100, 1000}));
    };
  }
};

TEST_F(LandscapeTest, TileCountRoundsHalvesToEvenAndTilesOverlapAndMirror) {
  for (const auto& [tiles, count] : {std::pair{0.4f, 0u}, {2.5f, 2u}, {3.5f, 4u}}) {
    EXPECT_EQ(Lay([&](auto& road) { road.len = tiles * kTile; }).list_GroundObjects.size(), count);
  }
  const SceneObject& second = *TheLevel().paralax[0].list_GroundObjects[1].selfObj;
  // Tiles overlap by 2, so the second centre lies one and a half tiles from the left end, less 2.
  // Four tiles have three overlaps, hence the 6 below.
  EXPECT_EQ(second.Position().x, -1280 + 1.5f * kTile - 2);
  EXPECT_EQ(second.LocalScale().x, -1);
  EXPECT_EQ(TheLevel().batPointLeft->Position().x, -1280);
  EXPECT_EQ(TheLevel().batPointRight->Position().x, -1280 + 4 * kTile - 6);
}

TEST_F(LandscapeTest, DecorationsAlternateAndStandOnlyOnTheGroundsColliders) {
  const auto& everywhere = Lay([](auto&) {}).list_DecorationObjects;
  ASSERT_EQ(everywhere.size(), 33u);
  for (std::size_t i = 1; i < everywhere.size(); ++i) {
    EXPECT_NE(everywhere[i]->ImageName(), everywhere[i - 1]->ImageName());
  }
  // With colliders required, the gaps stay empty and each of the ten tiles carries one decoration
  // instead of the 33 that fit without that rule.
  EXPECT_EQ(Lay([](auto& road) { road.isHaveCollider2D = true; }).list_DecorationObjects.size(), 10u);
}

TEST_F(LandscapeTest, SpacingThatCanNeverBeMetOrNeverAdvancesStillEnds) {
  const auto decorationsWith = [this](float least, float most) {
    const auto space = [=](ParalaxObjectClass& road) {
      road.decorationObjectsInfo.distanceBeetwenObjectsMin = least;
      road.decorationObjectsInfo.distanceBeetwenObjectsMax = most;
      road.decorationObjectsInfo.borderTop = -1e6;
    };
    return Lay(space).list_DecorationObjects.size();
  };
  EXPECT_EQ(decorationsWith(1000, 1001), 4u);
  EXPECT_EQ(decorationsWith(0, 0), 0u);
  // A step of zero or less would never reach the road's end, so such a road gets no decorations at
  // all.
  EXPECT_EQ(decorationsWith(-20, -10), 0u);
}

TEST_F(LandscapeTest, ALayerFollowsTheCameraSidewaysAndGoesAgainstItUpwards) {
  const auto& layer = Lay([](auto& road) { road.paralaxSpeed = {0.5f, 0.25f}; });
  Camera::Main().Object().SetPosition(Vec2{100, 100});
  TheLevel().ParalaxUpdate();
  // The second call must not add the shift again: the layer's place follows from the camera's, 100
  // * 0.5 across and -100 * 0.25 up.
  TheLevel().ParalaxUpdate();
  EXPECT_EQ(layer.levelContainerGO->Position().xy(), (Vec2{50, -25}));
}

}  // namespace
}  // namespace pip
