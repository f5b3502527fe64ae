#pragma once

#include <memory>
#include <string>

#include "engine/plane.h"

namespace pip {

// Shows a whole image on its object's floor-shaped Plane, from its start until it is destroyed.
class PlaneTextureController : public Component {
 public:
  bool IsUseLangPrefix =
      true;             // there is one image for each language, and English stands in for a missing one
  std::string pngName;  // under "Images/"
  Vec2 localScale{1, 1};
  // The view's height or width in place of the image's.
  bool fillVertical = false;
  bool fillHorisontal = false;

  // Loads the image if there is none yet.
  const std::shared_ptr<Texture>& UsesTexture();
  void UpdateImage();

 private:
  void OnStart() override { UsesTexture(); }
  void OnDestroy() override;

  std::shared_ptr<Texture> usesTexture;
};

// Gives the object's Plane a material of its own that shows the image.
void ShowOnPlane(SceneObject& object, std::shared_ptr<Texture> image);

}  // namespace pip
