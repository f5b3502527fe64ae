#include "pack/layout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <numeric>

#include "pack/cutout.h"

namespace pip::pack {
namespace {

// At half this size an atlas is still too large to be taken for a placeholder.
constexpr int kShortestSide = 68;
constexpr int kWidthStep = 2;

using Order = std::vector<std::size_t>;

// Tallest first suits a puppet, and widest first a landscape's long strips.
std::vector<Order> OrdersToTry(const std::vector<PixelBox>& sizes) {
  std::vector<Order> orders;
  const auto addLargestFirst = [&](auto measure) {
    Order& order = orders.emplace_back(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return measure(sizes[i]); });
  };
  addLargestFirst([](const PixelBox& size) { return size.height; });
  addLargestFirst([](const PixelBox& size) { return size.width; });
  addLargestFirst([](const PixelBox& size) { return size.width * size.height; });
  addLargestFirst([](const PixelBox& size) { return size.width + size.height; });
  addLargestFirst([](const PixelBox& size) { return std::max(size.width, size.height); });
  // Only what fills most of a row goes ahead of the tallest.
  addLargestFirst([](const PixelBox& size) {
    return size.width > kLongestSide / 2 ? kLongestSide + size.width : size.height;
  });
  return orders;
}

std::optional<Layout> ArrangeWithin(const std::vector<PixelBox>& sizes, const Order& order, int width,
                                    int heuristic) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kLongestSide, nodes.data(), width);
  stbrp_setup_heuristic(&context, heuristic);

  Layout layout{kShortestSide, kShortestSide, sizes};
  for (const std::size_t i : order) {
    PixelBox& cell = layout.cells[i];
    stbrp_rect rect{.w = static_cast<stbrp_coord>(cell.width), .h = static_cast<stbrp_coord>(cell.height)};
    if (!stbrp_pack_rects(&context, &rect, 1)) return std::nullopt;
    cell.x = rect.x;
    cell.y = rect.y;
    layout.width = std::max(layout.width, cell.x + cell.width);
    layout.height = std::max(layout.height, cell.y + cell.height);
  }
  return layout;
}

}  // namespace

std::optional<Layout> Arrange(const std::vector<PixelBox>& sizes) {
  std::optional<Layout> best;
  for (const Order& order : OrdersToTry(sizes)) {
    for (int width = kLongestSide; width >= kShortestSide; width -= kWidthStep) {
      // Bottom-left leaves fewer holes under a row's tall cells, best-fit under its short ones.
      for (const int heuristic :
           {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
        const std::optional<Layout> layout = ArrangeWithin(sizes, order, width, heuristic);
        if (layout && (!best || layout->width * layout->height <= best->width * best->height)) best = layout;
      }
    }
  }
  return best;
}

}  // namespace pip::pack
