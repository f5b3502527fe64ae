/*
 * Loads a randomly picked background, drops the one it replaces from the registry, and scales the
 * object to the view's height in the image's proportions.
 */
#include "framework/textures/back_ground_controller.h"

#include "engine/camera.h"
#include "engine/random.h"
#include "framework/textures/plane_texture_controller.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

void BackGroundController::GenerateBg() {
  if (pngName.empty()) return;
  const auto image =
      SpriteTexturesController::LoadTextureForScreen(prefixPath + pngName[RandomIndex(pngName)]);
  if (!image) return;
  // The same image can come up twice running, and releasing it then would blank the background.
  if (image != texture) SpriteTexturesController::removeTexture(texture);
  texture = image;

  const float height = 2 * Camera::Main().halfHeight;
  Object().SetLocalScale({-height * image->Width() / image->Height(), -height, 1});
  ShowOnPlane(Object(), image);
}

}  // namespace pip
