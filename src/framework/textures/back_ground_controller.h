#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/plane.h"

namespace pip {

// Shows one of several backgrounds on its object's quad-shaped Plane, as tall as the view.
class BackGroundController : public Component {
 public:
  std::vector<std::string> pngName;
  std::string prefixPath = "Images/Bg/";

  // Picks one at random. When that is missing, the old one stays.
  void GenerateBg();

 private:
  std::shared_ptr<Texture> texture;
};

}  // namespace pip
