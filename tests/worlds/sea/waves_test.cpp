/*
 * Steps two wave controllers frame by frame on a layer that scrolls under them, and checks how far
 * each wave sinks below its rest height and, for the first, how its opacity goes with that.
 */
#include "engine/assembly.h"
#include "support/engine_test.h"
#include "worlds/sea/sea_bg_wave_controller.h"
#include "worlds/sea/sea_bg_wave_white_controller.h"

namespace pip {
namespace {

class WavesTest : public EngineTest {
 protected:
  static constexpr float kRestY = 300;

  SceneObject& layer = NewObject("layer");
  SceneObject& wave = layer.AddChild("wave", {70, kRestY, 0});
  Sprite& sprite = AddSprite(wave, Drawing::Get("sea_decorations"), "wave_1");

  // Scrolls the layer all the while, as a flight along the beach does.
  float StepAndMeasureDepth() {
    layer.SetPosition(layer.Position() + Vec3{3, 1, 0});
    Step();
    // Measured in the layer's own space, so the scrolling drops out; a positive depth lies below
    // the rest height.
    return kRestY - wave.LocalPosition().y;
  }
};

TEST_F(WavesTest, AWaveShowsMidDriftAndJumpsBackUnseen) {
  wave.Add<SeaBgWaveController>().selfSprite = sprite;
  float depth = 0;
  for (int drift = 0; drift < 5; ++drift) {
    float deepest = 0;
    float brightest = 0;
    int steps = 0;
    // The drift ends at the first step that is less deep than the one before, which is the jump
    // back. The limit of 1000 stops the loop if no jump comes.
    for (; depth >= deepest && steps < 1000; ++steps) {
      deepest = depth;
      brightest = std::max(brightest, sprite.colour.a);
      depth = StepAndMeasureDepth();
    }
    EXPECT_NEAR(steps, 300, 62);
    EXPECT_NEAR(deepest, 44.5, 5);
    EXPECT_GT(brightest, 0.98);
    EXPECT_LT(sprite.colour.a, 0.02);
    EXPECT_EQ(wave.LocalPosition().x, 70);
  }
}

TEST_F(WavesTest, SurfWashesDownAndBackWithoutWandering) {
  wave.Add<SeaBgWaveWhiteController>();
  Run(60);
  std::vector<float> depths(12 * 60);
  std::ranges::generate(depths, [this] { return StepAndMeasureDepth(); });
  EXPECT_NEAR(std::ranges::min(depths), 0, 0.1);
  EXPECT_NEAR(std::ranges::max(depths), 24.5, 4.6);
}

}  // namespace
}  // namespace pip
