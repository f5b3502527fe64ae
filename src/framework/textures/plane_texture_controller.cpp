/*
 * Loads an image by name, scales its object so that the plane takes the size of the image or the
 * view, and shows it through a new material. The texture leaves the registry when another replaces
 * it or the object is destroyed.
 */
#include "framework/textures/plane_texture_controller.h"

#include "framework/config/config_main.h"
#include "framework/textures/sprite_textures_controller.h"

namespace pip {

const std::shared_ptr<Texture>& PlaneTextureController::UsesTexture() {
  if (!usesTexture) UpdateImage();
  return usesTexture;
}

void PlaneTextureController::UpdateImage() {
  const std::string base = "Images/" + pngName;
  auto image = SpriteTexturesController::LoadTexture(
      IsUseLangPrefix ? base + "-" + ConfigMain::CurrentLanguage() : base);
  if (!image && IsUseLangPrefix) image = SpriteTexturesController::LoadTexture(base + "-en");
  // The same image can come back from the registry; going on would release it below while it is
  // shown.
  if (!image || image == usesTexture) return;

  const float width = fillHorisontal ? ConfigMain::CameraSize().x : static_cast<float>(image->Width());
  const float height = fillVertical ? ConfigMain::CameraSize().y : static_cast<float>(image->Height());
  // An image twice kFloorSide wide gets an x scale of -2 while localScale is 1.
  Object().SetLocalScale(
      {-width / Plane::kFloorSide * localScale.x, 1, height / Plane::kFloorSide * localScale.y});
  ShowOnPlane(Object(), image);
  SpriteTexturesController::removeTexture(usesTexture);
  usesTexture = image;
}

void PlaneTextureController::OnDestroy() { SpriteTexturesController::removeTexture(usesTexture); }

void ShowOnPlane(SceneObject& object, std::shared_ptr<Texture> image) {
  auto* plane = object.Get<Plane>();
  if (!plane) return;
  plane->material = std::make_shared<Material>();
  plane->material->mainTexture = std::move(image);
}

}  // namespace pip
