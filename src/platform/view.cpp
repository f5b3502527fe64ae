/*
 * Reads a window size from text and works out the view's geometry. ViewFor picks the view's shape
 * from a window, and PlaceView later fits that fixed view into a window that may have changed
 * size.
 */
#include "platform/view.h"

#include <charconv>

namespace pip {
namespace {

constexpr float kNarrowest = 4.f / 3;
constexpr float kWidest = 19.5f / 9;
constexpr int kLongestSide = 8192;

std::optional<float> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The number must fill the whole text, so "12a" fails. Empty or overflowing text leaves side at
  // 0, which the range test rejects.
  if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > kLongestSide) {
    return std::nullopt;
  }
  return static_cast<float>(side);
}

}  // namespace

std::optional<Vec2> ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Vec2{*width, *height};
}

Vec2 ViewFor(Vec2 window) {
  // At most one side is cut: 2400x1000 becomes 2167x1000, and 1000x1000 becomes 1000x750.
  return {std::min(window.x, std::round(window.y * kWidest)),
          std::min(window.y, std::round(window.x / kNarrowest))};
}

Rect PlaceView(Vec2 view, Vec2 window) {
  const float scale = std::min(window.x / view.x, window.y / view.y);
  // Rounding could bring a side to 0 in a tiny window, so each is kept to at least one pixel.
  const Vec2 size{std::max(1.f, std::round(view.x * scale)), std::max(1.f, std::round(view.y * scale))};
  return {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2), size.x, size.y};
}

}  // namespace pip
