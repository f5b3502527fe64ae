#include "worlds/sea/sea_scene.h"

#include "engine/assembly.h"
#include "engine/random.h"
#include "journey/level/level_template.h"
#include "worlds/sea/sea_bg_wave_controller.h"
#include "worlds/sea/sea_bg_wave_white_controller.h"

namespace pip {
namespace {

constexpr char kLandscape[] = "sea_landscape";
constexpr char kSheet[] = "sea_decorations";

constexpr float kSeaSpeed = 0.5f;
constexpr float kOnTheTiles = -0.2f;
// Less than a line's width, so that their faded ends overlap.
constexpr float kSurfSpacing = 600;
constexpr float kWaveSpacing = 220;
constexpr Vec2 kWaveScale{1, 0.5f};  // of the nearest and of the farthest

Sprite& AddWater(SceneObject& layer, std::string_view part, Vec2 place) {
  SceneObject& object = layer.AddChild(std::string(part), {0, 0, kOnTheTiles});
  object.SetPosition(place);
  return AddSprite(object, Drawing::Get(kSheet), part);
}

void AddSurf(SceneObject& sand) {
  const float y = Drawing::Get(kLandscape).PlaceOf("waterline").y;
  const Vec2 span = LayerSpan(0);
  for (float x = span.x; x < span.y + kSurfSpacing; x += kSurfSpacing) {
    AddWater(sand, "foam", {x, y}).Object().Add<SeaBgWaveWhiteController>();
  }
}

void AddWaves(SceneObject& sea) {
  const Rect swell = Drawing::Get(kLandscape).Mark("swell").Box();
  const auto kinds = Drawing::Get(kSheet).PartsStartingWith("wave_");
  const Vec2 span = LayerSpan(kSeaSpeed);
  for (float x = span.x; x < span.y; x += kWaveSpacing) {
    const float distance = RandomReal(0, 1);
    Sprite& wave =
        AddWater(sea, kinds[RandomIndex(kinds)]->name, {x, Lerp(swell.Bottom(), swell.Top(), distance)});
    wave.scale = wave.scale * Lerp(kWaveScale.x, kWaveScale.y, distance);
    wave.Object().Add<SeaBgWaveController>().selfSprite = wave;
  }
}

}  // namespace

// Nothing here moves up or down with the camera: what swims off must find the water at a known height.
void BuildSeaScene() {
  WorldPlan plan{.world = GAME_LIST::Sea, .landscape = kLandscape, .decorations = kSheet};
  plan.layers = {
      {.tile = "road",
       .z = 0.5f,
       .band = {"road_", {170, 340}, {-280, -110}, {1, 0.62f}},
       .furnish = AddSurf},
      {.tile = "surf", .z = 4, .speed = {0.15f, 0}},
      {.tile = "sea",
       .z = 14,
       .speed = {kSeaSpeed, 0},
       .band = {"sea_", {210, 420}, {178, 520}, {1, 0.5f}},
       .furnish = AddWaves},
      {.tile = "islands",
       .z = 20,
       .speed = {0.8f, 0},
       .band = {"sky_", {330, 600}, {870, 1020}, {0.6f, 0.95f}}},
      {.tile = "haze", .z = 26, .speed = {0.9f, 0}, .furnish = Landmark(plan, "rainbow")},
      {.tile = "sky", .z = 30, .speed = {1, 0}, .furnish = Landmark(plan, "sun")},
  };
  BuildLevel(plan);
}

}  // namespace pip
