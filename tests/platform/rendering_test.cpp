#include <gmock/gmock.h>

#include <array>

#include "platform/headless_platform.h"

namespace pip {
namespace {

class RenderingTest : public ::testing::Test {
 protected:
  // `box` is in fractions of the view, from its top left corner.
  void Add(DeviceTexture* texture, Rect box, Colour colour = {}, FilterMode filter = FilterMode::Bilinear) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      list.vertices.push_back({Vec2{box.x, box.y} + corner * box.Size(), corner, colour});
    }
    list.batches.push_back({texture, filter, 1});
  }

  void ExpectPixel(int x, int y, std::array<int, 3> colour) {
    const Image image = platform.Capture(list);
    const std::uint8_t* pixel = &image.pixels.at(4 * (y * image.width + x));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(pixel[i], colour[i], 4) << x << "," << y;
    EXPECT_EQ(pixel[3], 255);
  }

  HeadlessPlatform platform{{.device = {.screen = {160, 100}}, .draws = true}};
  DrawList list;
};

TEST_F(RenderingTest, BlendsBatchesBackToFrontOverBlack) {
  const auto halfGreen = platform.MakeTexture({1, 1, {0, 128, 0, 128}});
  Add(nullptr, {0, 0, 1, 0.5}, {1, 0, 0, 1});
  Add(halfGreen.get(), {0.25, 0, 0.25, 1});
  Add(halfGreen.get(), {0.5, 0, 0.25, 1}, Colour::White(0.5));
  Add(nullptr, {0.75, 0, 0.25, 1}, {0, 0, 1, 0.5});
  ExpectPixel(20, 20, {255, 0, 0});
  ExpectPixel(20, 80, {0, 0, 0});
  ExpectPixel(60, 20, {127, 128, 0});
  ExpectPixel(100, 20, {191, 64, 0});
  ExpectPixel(140, 20, {127, 0, 128});
}

TEST_F(RenderingTest, FiltersEachBatchAsAskedAndLeavesNoDarkFringe) {
  const auto edge = platform.MakeTexture({2, 1, {255, 0, 0, 255, 0, 0, 0, 0}});
  Add(nullptr, {0, 0, 1, 1});
  Add(edge.get(), {0, 0, 1, 0.5});
  Add(edge.get(), {0, 0.5, 1, 0.5}, {}, FilterMode::Point);
  ExpectPixel(79, 20, {255, 126, 126});
  ExpectPixel(79, 80, {255, 0, 0});
}

TEST(HeadlessPlatform, CountsTexturesAndMayGoBeforeThem) {
  std::unique_ptr<DeviceTexture> survivor;
  for (const bool draws : {true, false, true}) {
    HeadlessPlatform platform({.draws = draws});
    survivor = platform.MakeTexture({1, 1, {0, 0, 0, 0}});
    platform.MakeTexture({1, 1, {0, 0, 0, 0}});
    EXPECT_EQ(platform.LiveTextures(), 1);
  }
}

}  // namespace
}  // namespace pip
