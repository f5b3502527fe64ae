/*
 * Draws small lists of quads offscreen and compares the pixels that come back, once for each
 * render driver that SDL offers here. A test makes its textures, adds quads from back to front and
 * then captures the list. The remaining tests cover the choice of a driver and textures that
 * outlive their platform.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "platform/headless_platform.h"
#include "platform/screen.h"

namespace pip {
namespace {

bool SdlHasDriver(std::string_view name) {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == name) return true;
  }
  return false;
}

// Each driver that the screen may draw with must give the same pixels.
class RenderingTest : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    // The skip leaves SetUp before a platform exists, and the test body does not run. Only one
    // driver is passed on, so another cannot quietly take its place.
    if (!SdlHasDriver(GetParam())) GTEST_SKIP() << "SDL has no " << GetParam();
    platform = std::make_unique<HeadlessPlatform>(HeadlessPlatform::Options{
        .device = {.screen = {160, 100}}, .draws = true, .renderDrivers = {GetParam()}});
  }

  // `box` is in fractions of the view, from its top left corner.
  void Add(DeviceTexture* texture, Rect box, Colour colour = {}, FilterMode filter = FilterMode::Bilinear) {
    // Each corner of the unit square serves both as a place in the box and as the texture
    // coordinate. The quad gets a batch of its own.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      list.vertices.push_back({Vec2{box.x, box.y} + corner * box.Size(), corner, colour});
    }
    list.batches.push_back({texture, filter, 1});
  }

  // Draws the whole list again for each pixel asked about. Colours may differ by 4 between
  // drivers, but the result must be fully opaque.
  void ExpectPixel(int x, int y, std::array<int, 3> colour) {
    const Image image = platform->Capture(list);
    const std::uint8_t* pixel = &image.pixels.at(4 * (y * image.width + x));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(pixel[i], colour[i], 4) << x << "," << y;
    EXPECT_EQ(pixel[3], 255);
  }

  std::unique_ptr<HeadlessPlatform> platform;
  DrawList list;
};

TEST_P(RenderingTest, BlendsBatchesBackToFrontOverBlack) {
  // Texture colours are premultiplied, so this is full green at about half alpha; the colours
  // passed to Add are straight.
  const auto halfGreen = platform->MakeTexture({1, 1, {0, 128, 0, 128}});
  Add(nullptr, {0, 0, 1, 0.5}, {1, 0, 0, 1});
  Add(halfGreen.get(), {0.25, 0, 0.25, 1});
  Add(halfGreen.get(), {0.5, 0, 0.25, 1}, Colour::White(0.5));
  Add(nullptr, {0.75, 0, 0.25, 1}, {0, 0, 1, 0.5});
  ExpectPixel(20, 20, {255, 0, 0});
  ExpectPixel(20, 80, {0, 0, 0});
  // Half green over red: 255 * (1 - 128/255) leaves 127 red, and 128 green is added.
  ExpectPixel(60, 20, {127, 128, 0});
  // The white tint at half alpha halves the texture's colour and alpha to 64, so 191 red remains.
  ExpectPixel(100, 20, {191, 64, 0});
  ExpectPixel(140, 20, {127, 0, 128});
}

TEST_P(RenderingTest, FiltersEachBatchAsAskedAndLeavesNoDarkFringe) {
  const auto edge = platform->MakeTexture({2, 1, {255, 0, 0, 255, 0, 0, 0, 0}});
  Add(nullptr, {0, 0, 1, 1});
  Add(edge.get(), {0, 0, 1, 0.5});
  Add(edge.get(), {0, 0.5, 1, 0.5}, {}, FilterMode::Point);
  // Pixel 79 lies just left of the middle, where the red texel weighs about 0.506. That gives 129
  // red at alpha 129, and the white behind adds 126 to each channel. Mixing colours that were not
  // premultiplied would leave the red darker than 255.
  ExpectPixel(79, 20, {255, 126, 126});
  ExpectPixel(79, 80, {255, 0, 0});
}

TEST_P(RenderingTest, ATextureFilledBandByBandShowsAsOneMadeWhole) {
  Image image{160, 100, {}};
  for (int at = 0; at < 160 * 100; ++at) {
    for (const int channel : {at % 160, at / 160 * 2, (at * 7) % 256}) image.pixels.push_back(channel);
    image.pixels.push_back(255);
  }
  const auto whole = platform->MakeTexture(image);
  const auto banded = platform->MakeEmptyTexture(160, 100);
  // Does not divide 100, so the last band starts at row 98 and holds only 2 rows.
  constexpr int kRows = 7;
  for (int top = 0; top < 100; top += kRows) {
    Image rows{160, std::min(kRows, 100 - top), {}};
    const auto from = image.pixels.begin() + top * 160 * 4;
    rows.pixels.assign(from, from + rows.height * 160 * 4);
    ASSERT_TRUE(platform->FillTexture(*banded, top, rows));
  }
  Add(whole.get(), {0, 0, 1, 1}, {}, FilterMode::Point);
  const Image expected = platform->Capture(list);
  // Without this the whole texture would still lie under the banded one and could hide missing
  // rows.
  list = {};
  Add(banded.get(), {0, 0, 1, 1}, {}, FilterMode::Point);
  EXPECT_EQ(platform->Capture(list).pixels, expected.pixels);
}

TEST_P(RenderingTest, PaintsAQuadWithinItsOutlineAndLosesNothingThatShows) {
  // Red, then clear: filtering reaches no further than 5/8 of the way across.
  const auto half = platform->MakeTexture({4, 1, {255, 0, 0, 255, 200, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0}});
  const auto paint = [&](const std::vector<Vec2>& outline) {
    list = {};
    Add(nullptr, {0, 0, 1, 1}, {1, 1, 1, 1});
    // Turned a little, so that the outline's triangles are not the quad's.
    for (const Vec2 corner : {Vec2{0.1f, 0.2f}, {0.8f, 0.1f}, {0.9f, 0.8f}, {0.2f, 0.9f}}) {
      list.vertices.push_back({corner, {corner.x > 0.5f ? 1.f : 0.f, corner.y > 0.5f ? 1.f : 0.f}, {}});
    }
    list.batches.push_back({half.get(), FilterMode::Bilinear, 1});
    // Shapes go by the order of the batches: the white backdrop has an empty one, and the second
    // belongs to the turned quad. An empty outline paints that quad whole.
    list.shapes = {{}, {.outline = outline}};
    return platform->Capture(list).pixels;
  };
  const auto whole = paint({});
  EXPECT_EQ(paint({{0, 0}, {0.7f, 0}, {0.7f, 1}, {0, 1}}), whole);
  EXPECT_EQ(paint({{0, 0}, {0.7f, 0}, {0.75f, 0.5f}, {0.7f, 1}, {0, 1}}), whole);
  // An outline that ends at 0.3 cuts into the red, so it must change the picture; otherwise the
  // equal results above would prove nothing.
  EXPECT_NE(paint({{0, 0}, {0.3f, 0}, {0.3f, 1}, {0, 1}}), whole) << "the outline is not used";
}

INSTANTIATE_TEST_SUITE_P(Drivers, RenderingTest, ::testing::ValuesIn(kRenderDrivers),
                         [](const auto& driver) { return std::string(driver.param); });

TEST(Screen, DrawsWithTheFirstDriverThatOpens) {
  const Screen preferred("", {16, 16}, Screen::Mode::Offscreen);
  EXPECT_EQ(preferred.Driver(), SdlHasDriver(kRenderDrivers[0]) ? kRenderDrivers[0] : kRenderDrivers[1]);

  constexpr std::array<std::string_view, 2> missingFirst = {"no such driver", "opengl"};
  EXPECT_EQ(Screen("", {16, 16}, Screen::Mode::Offscreen, missingFirst).Driver(), "opengl");
  constexpr std::array<std::string_view, 1> noneThere = {"no such driver"};
  EXPECT_THROW(Screen("", {16, 16}, Screen::Mode::Offscreen, noneThere), std::runtime_error);
}

TEST(HeadlessPlatform, CountsTexturesAndMayGoBeforeThem) {
  std::unique_ptr<DeviceTexture> survivor;
  // Each platform ends with its round while survivor still holds a texture of it. The next round's
  // assignment destroys that texture after its platform has gone, and the new platform's count
  // must not be touched by it.
  for (const bool draws : {true, false, true}) {
    HeadlessPlatform platform({.draws = draws});
    survivor = platform.MakeTexture({1, 1, {0, 0, 0, 0}});
    // The result is dropped and so destroyed at once, which leaves one live texture.
    platform.MakeTexture({1, 1, {0, 0, 0, 0}});
    EXPECT_EQ(platform.LiveTextures(), 1);
  }
}

}  // namespace
}  // namespace pip
