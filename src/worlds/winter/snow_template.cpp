/*
 * Builds the flake template and hangs the snow's controller on the main camera, which must exist
 * by then.
 */
#include "worlds/winter/snow_template.h"

#include "engine/assembly.h"
#include "engine/camera.h"

namespace pip {
namespace {

constexpr float kSnowZ = -4;

void BuildFlake(SceneObject& root) {
  root.name = "snowflake";
  root.Add<WinterBgSnow>().selfSprite = AddSprite(root, Drawing::Get("winter_decorations"), "snow_1");
}

}  // namespace

WinterBgSnowController& AddSnowfall() {
  SceneObject& snow = Camera::Main().Object().AddChild("snow");
  // The object goes to -4 - 48 = -52, and the flakes' own depth of 48 brings them back to -4.
  snow.SetZ(kSnowZ - WinterBgSnowController::kFlakeDepth);
  auto& controller = snow.Add<WinterBgSnowController>();
  controller.prefab_Snow = BuildFlake;
  return controller;
}

}  // namespace pip
