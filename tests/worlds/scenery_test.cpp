/*
 * Loads each of four worlds at three screen shapes and checks that the landscape covers the view
 * and that every picture to be found has a place. Each test calls Enter, which restarts the engine
 * with a seed and loads the world. The two landscape tests then move the camera with LookAt and
 * measure either the layers' bounds or the drawn pixels.
 */
#include "engine/camera.h"
#include "journey/backpack/backetpack_controller.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/landscape_paralax_controller.h"
#include "support/engine_test.h"
#include "worlds/africa/africa_scene.h"
#include "worlds/autumn/autumn_scene.h"
#include "worlds/sea/sea_scene.h"
#include "worlds/winter/winter_scene.h"

namespace pip {
namespace {

struct Case {
  const char* name;
  void (*build)();
  Vec2 screen;
};

// Three screens times four worlds give twelve cases, and every test of the suite runs once for
// each.
std::vector<Case> EveryWorldAtEveryShape() {
  std::vector<Case> cases;
  // Small screens of 4:3, 16:10 and 19.5:9: only their shape matters, and they are drawn quickly.
  for (const Vec2 screen : {Vec2{512, 384}, Vec2{640, 400}, Vec2{780, 360}}) {
    cases.insert(cases.end(), {{"Africa", BuildAfricaScene, screen},
                               {"Sea", BuildSeaScene, screen},
                               {"Autumn", BuildAutumnScene, screen},
                               {"Winter", BuildWinterScene, screen}});
  }
  return cases;
}

// GoogleTest finds this by its name and argument type. Africa on the 512 by 384 screen is shown as
// "Africa512"; the widths differ, so no two cases read alike.
void PrintTo(const Case& world, std::ostream* out) { *out << world.name << world.screen.x; }

class SceneryTest : public EngineTest, public ::testing::WithParamInterface<Case> {
 protected:
  SceneryTest() { SetScreen(GetParam().screen.x, GetParam().screen.y); }

  void Enter(std::uint32_t seed, float seconds) {
    // The restart comes first and the name is registered before it is loaded. One test repeats
    // this for twenty seeds.
    Restart(seed);
    scenes::Register(GetParam().name, GetParam().build);
    scenes::Load(GetParam().name);
    Run(seconds);
  }

  // As near to the point as the road's borders allow.
  static Rect LookAt(Vec2 point) {
    Camera::Main().Object().SetPosition(point);
    // The order matters: the borders correct the camera, the layers then follow it, and only then
    // is the view read.
    TheBat().MoveCamera(Camera::Main().Position());
    TheLevel().ParalaxUpdate();
    return Camera::Main().View();
  }

  // The screen is cleared to black, which no landscape uses.
  int BarePixels() {
    const Image image = platform->Capture(engine->Draw());
    int bare = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
      // The fourth byte of each pixel is left out. Channels of 9, 10 and 10 add up to 29 and count
      // as bare; three tens make 30 and do not.
      bare += image.pixels[i] + image.pixels[i + 1] + image.pixels[i + 2] < 30;
    }
    return bare;
  }
};

constexpr float kFarAway = 1e5;

TEST_P(SceneryTest, EveryLayerFillsTheViewInAllFourCornersOfTheWorld) {
  Enter(1, 0.1f);
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Rect view = LookAt(corner * kFarAway);
    EXPECT_NEAR(view.Centre().y, corner.y < 0 ? 0 : 700, 0.5);
    // Only the outer ends of each row are compared with the view, so a hole in the middle would
    // not show here.
    for (const ParalaxObjectClass& layer : TheLevel().paralax) {
      EXPECT_LE(layer.list_GroundObjects.front().selfSprite->Bounds().Left(), view.Left() + 0.01)
          << layer.name;
      EXPECT_GE(layer.list_GroundObjects.back().selfSprite->Bounds().Right(), view.Right() - 0.01)
          << layer.name;
    }
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_P(SceneryTest, NoGapOpensBetweenTheLayersAsTheCameraRises) {
  options.draws = true;
  Enter(1, 2);
  // The camera also moves along the road as it rises, from x 0 to 16100, so the 21 pictures differ
  // in place as well as height.
  for (int y = 0; y <= 700; y += 35) {
    LookAt(Vec2(y * 23, y));
    EXPECT_EQ(BarePixels(), 0) << "at height " << y;
  }
}

TEST_P(SceneryTest, EveryPictureOfThePackFindsAHidingPlace) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Enter(seed, 0.3f);
    EXPECT_EQ(TheLevel().list_SearchItems.size(),
              Backetpack_Controller::instance->ChosenPack().List_ItemsStruct().size())
        << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, SceneryTest, ::testing::ValuesIn(EveryWorldAtEveryShape()));

}  // namespace
}  // namespace pip
