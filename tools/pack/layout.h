#pragma once

#include <optional>
#include <vector>

#include "pack/pixels.h"

namespace pip::pack {

// Where the images of an atlas lie.
struct Layout {
  int width = 0;
  int height = 0;
  std::vector<PixelBox> cells;
};

// Places cells of these even sizes, at even places, on as small a sheet as it can find. None when they do not
// fit the largest.
std::optional<Layout> Arrange(const std::vector<PixelBox>& sizes);

}  // namespace pip::pack
