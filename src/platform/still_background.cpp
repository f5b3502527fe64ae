#include "platform/still_background.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pip {
namespace {

// The share of the view inside the quad's box.
float Cover(const PaintedQuad& quad) {
  Vec2 low{1, 1};
  Vec2 high{0, 0};
  for (const Vertex& corner : quad.corners) {
    low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
    high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
  }
  const auto inside = [](float from, float to) {
    return std::max(0.f, std::min(to, 1.f) - std::max(from, 0.f));
  };
  return inside(low.x, high.x) * inside(low.y, high.y);
}

float Area(const Rect& box) { return box.width * box.height; }

Rect Joined(const Rect& one, const Rect& other) {
  const float left = std::min(one.x, other.x);
  const float top = std::min(one.y, other.y);
  return {left, top, std::max(one.x + one.width, other.x + other.width) - left,
          std::max(one.y + one.height, other.y + other.height) - top};
}

// Joins boxes whose union costs little more than they do apart, and then the cheapest pairs until few are
// left.
std::vector<Rect> Gathered(std::vector<Rect> boxes) {
  constexpr float kSlack = 32 * 32;
  std::erase_if(boxes, [](const Rect& box) { return Area(box) == 0; });
  while (boxes.size() > 1) {
    std::size_t best[2] = {0, 1};
    float cheapest = std::numeric_limits<float>::max();
    for (std::size_t one = 0; one < boxes.size(); ++one) {
      for (std::size_t other = one + 1; other < boxes.size(); ++other) {
        const float cost = Area(Joined(boxes[one], boxes[other])) - Area(boxes[one]) - Area(boxes[other]);
        if (cost < cheapest) cheapest = cost, best[0] = one, best[1] = other;
      }
    }
    if (cheapest > kSlack && boxes.size() <= StillBackground::kMostBoxes) break;
    boxes[best[0]] = Joined(boxes[best[0]], boxes[best[1]]);
    boxes.erase(boxes.begin() + static_cast<long>(best[1]));
  }
  return boxes;
}

}  // namespace

Rect Touched(const PaintedQuad& quad, Vec2 size) {
  Vec2 low = quad.corners[0].position;
  Vec2 high = low;
  const auto take = [&](Vec2 point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  };
  const std::span<const Vec2> outline = quad.shape.outline;
  if (outline.empty()) {
    for (const Vertex& corner : quad.corners) take(corner.position);
  } else {
    low = high = quad.At(outline.front());
    for (const Vec2 point : outline) take(quad.At(point));
  }
  // A pixel's worth more at each side, which also covers the rounding of its edges.
  low = {std::max(0.f, std::floor(low.x * size.x) - 1), std::max(0.f, std::floor(low.y * size.y) - 1)};
  high = {std::min(size.x, std::ceil(high.x * size.x) + 1), std::min(size.y, std::ceil(high.y * size.y) + 1)};
  return high.x > low.x && high.y > low.y ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

StillBackground::Plan StillBackground::Next(std::span<const PaintedQuad> quads, Vec2 size, bool picture) {
  if (size != size_) {
    size_ = size;
    last_.clear();
    Forget();
  }

  const int count = static_cast<int>(quads.size());
  std::vector<int> stillFor(count, 0);
  int same = 0;  // the first quads, which are as they were in the last frame
  for (int quad = 0; quad < count; ++quad) {
    if (quad >= static_cast<int>(last_.size()) || quads[quad] != last_[quad]) continue;
    stillFor[quad] = stillFor_[quad] + 1;
    if (same == quad) ++same;
  }
  const bool unchanged = !forgotten_ && same == count && count == static_cast<int>(last_.size());
  std::vector<Rect> changed;
  if (!forgotten_ && !unchanged) {
    // A pixel that no changed quad touches, before or now, is painted by the same quads in the same way.
    const int lastCount = static_cast<int>(last_.size());
    for (int quad = same; quad < std::max(count, lastCount); ++quad) {
      if (quad < count && quad < lastCount && quads[quad] == last_[quad]) continue;
      if (quad < count) changed.push_back(Touched(quads[quad], size));
      if (quad < lastCount) changed.push_back(lastTouched_[quad]);
    }
    changed = Gathered(std::move(changed));
    float changedArea = 0;
    for (const Rect& box : changed) changedArea += Area(box);
    if (changedArea > kMostChanged * size.x * size.y) changed.clear();
  }
  last_.assign(quads.begin(), quads.end());
  // The outlines that the last frame's quads point into may be gone by the next frame, with their atlas.
  lastTouched_.clear();
  for (const PaintedQuad& quad : quads) lastTouched_.push_back(Touched(quad, size));
  stillFor_ = std::move(stillFor);
  forgotten_ = false;
  if (unchanged) return {.unchanged = true, .held = held_, .paintFrom = held_};

  // The picture is good for as long as all that it holds stays as it was.
  if (held_ > same) held_ = 0;
  int settled = 0;
  float cover = 0;
  while (settled < count && stillFor_[settled] >= kSettlingFrames) cover += Cover(quads[settled++]);
  const int held = withoutPicture_ || !picture || cover < kLeastCover ? 0 : settled;
  // A picture that holds fewer quads is painted on; one that holds more is not worth keeping.
  const Plan plan{.held = held, .paintFrom = held >= held_ ? held_ : 0, .changed = std::move(changed)};
  held_ = held;
  return plan;
}

void StillBackground::Forget() {
  forgotten_ = true;
  held_ = 0;
}

}  // namespace pip
