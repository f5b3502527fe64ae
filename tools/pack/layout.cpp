#include "pack/layout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "pack/cutout.h"

namespace pip::pack {
namespace {

// At half this size an atlas is still too large to be taken for a placeholder.
constexpr int kShortestSide = 68;
constexpr int kWidthStep = 16;

std::optional<Layout> ArrangeWithin(const std::vector<PixelBox>& sizes, int width) {
  std::vector<stbrp_rect> rects;
  for (const PixelBox& size : sizes) {
    rects.push_back({.w = static_cast<stbrp_coord>(size.width), .h = static_cast<stbrp_coord>(size.height)});
  }
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kLongestSide, nodes.data(), width);
  if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
    return std::nullopt;
  }

  Layout layout{kShortestSide, kShortestSide};
  for (const stbrp_rect& rect : rects) {
    layout.cells.push_back({rect.x, rect.y, rect.w, rect.h});
    layout.width = std::max(layout.width, rect.x + rect.w);
    layout.height = std::max(layout.height, rect.y + rect.h);
  }
  return layout;
}

}  // namespace

std::optional<Layout> Arrange(const std::vector<PixelBox>& sizes) {
  std::optional<Layout> best;
  for (int width = kLongestSide; width >= kShortestSide; width -= kWidthStep) {
    const std::optional<Layout> layout = ArrangeWithin(sizes, width);
    if (layout && (!best || layout->width * layout->height <= best->width * best->height)) best = layout;
  }
  return best;
}

}  // namespace pip::pack
