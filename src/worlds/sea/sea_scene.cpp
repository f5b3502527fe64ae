/*
 * Describes the sea world as a plan of layers and animals and hands it to BuildLevel. Some layers
 * carry a furnishing function that puts moving water on them: AddSurf lays lines of foam along the
 * waterline, and Waves makes a function that scatters drifting waves. Both space their objects
 * over the span that LayerSpan gives for the layer's speed.
 */
#include "worlds/sea/sea_scene.h"

#include "engine/assembly.h"
#include "engine/random.h"
#include "framework/stage/depth.h"
#include "journey/level/level_template.h"
#include "worlds/sea/fish/fish_template.h"
#include "worlds/sea/jellyfish/jellyfish_template.h"
#include "worlds/sea/lemur/lemur_template.h"
#include "worlds/sea/sea_bg_wave_controller.h"
#include "worlds/sea/sea_bg_wave_white_controller.h"
#include "worlds/sea/turtle/turtle_template.h"

namespace pip {
namespace {

constexpr const char* kLandscape = "sea_landscape";
constexpr const char* kSheet = "sea_decorations";

// Used both for the layer and for its waves; the two must agree, or the waves would be spread over
// the wrong span.
constexpr float kSeaSpeed = 0.45f;
constexpr float kOffingSpeed = 0.68f;
constexpr float kOnTheTiles = -0.2f;
// Less than a line's width, so that their faded ends overlap.
constexpr float kSurfSpacing = 600;
constexpr float kWaveSpacing = 320;
constexpr float kFarWaveScale = 0.55f;

Sprite& AddWater(SceneObject& layer, std::string_view part, Vec2 place) {
  SceneObject& object = layer.AddChild(std::string(part), {0, 0, kOnTheTiles});
  object.SetPosition(place);
  return AddSprite(object, Drawing::Get(kSheet), part);
}

void AddSurf(SceneObject& sand) {
  const float y = Drawing::Get(kLandscape).PlaceOf("waterline").y;
  const Vec2 span = LayerSpan(0);
  // Runs up to one spacing past the end, so that the last line reaches over it: a span from 0 to
  // 1500 gets lines at 0, 600, 1200 and 1800.
  for (float x = span.x; x < span.y + kSurfSpacing; x += kSurfSpacing) {
    AddWater(sand, "foam", {x, y}).Object().Add<SeaBgWaveWhiteController>();
  }
}

// Scatters waves along a layer of that speed, at the heights of the landscape's box `mark`.
Template Waves(std::string_view mark, float speed, float scale) {
  // The box and the span are worked out now and kept by value, so the returned function does not
  // depend on `mark` or on this call's locals.
  return
      [swell = Drawing::Get(kLandscape).Mark(mark).Box(), span = LayerSpan(speed), scale](SceneObject& sea) {
        const auto kinds = Drawing::Get(kSheet).PartsStartingWith("wave_");
        for (float x = span.x; x < span.y; x += kWaveSpacing) {
          // The kind is drawn by index for each wave, so the sheet needs at least one part whose
          // name starts with "wave_".
          const std::string& kind = kinds[RandomIndex(kinds)]->name;
          Sprite& wave = AddWater(sea, kind, {x, RandomReal(swell.Bottom(), swell.Top())});
          wave.scale = {scale, scale};
          wave.Object().Add<SeaBgWaveController>().selfSprite = wave;
        }
      };
}

}  // namespace

// Nothing here moves up or down with the camera: what swims off must find the water at a known height.
void BuildSeaScene() {
  WorldPlan plan{
      .world = GAME_LIST::Sea, .landscape = kLandscape, .decorations = kSheet, .pictures = "sea_pictures"};
  // Depth and speed rise together down the list, from the surf at 4 and 0.15 to the sky at 30 and
  // 1. The second number of each speed is the vertical one and stays 0.
  plan.layers = {
      {.tile = "road",
       .z = depth::kRoad,
       .band = {"road_", {160, 290}, {-270, -100}, {1, 0.62f}},
       .furnish = AddSurf},
      {.tile = "surf", .z = 4, .speed = {0.15f, 0}},
      // So deep that its boats and islets stay behind the swimmers.
      {.tile = "sea",
       .z = 16,
       .speed = {kSeaSpeed, 0},
       .band = {"sea_", {300, 560}, {176, 280}, {1, 0.8f}},
       .furnish = Waves("swell", kSeaSpeed, 1)},
      {.tile = "offing",
       .z = 20,
       .speed = {kOffingSpeed, 0},
       .band = {"sea_", {280, 540}, {490, 630}, {0.62f, 0.36f}},
       .furnish = Waves("far_swell", kOffingSpeed, kFarWaveScale)},
      {.tile = "islands",
       .z = 24,
       .speed = {0.8f, 0},
       .band = {"sky_", {330, 600}, {870, 1020}, {0.6f, 0.95f}}},
      {.tile = "haze", .z = 26, .speed = {0.9f, 0}, .furnish = Landmark(plan, "rainbow")},
      {.tile = "sky", .z = 30, .speed = {1, 0}, .furnish = Landmark(plan, "sun")},
  };
  plan.animals = {BuildFish, BuildJellyfish, BuildLemur, BuildTurtle};
  BuildLevel(plan);
}

}  // namespace pip
