#include "platform/still_background.h"

#include <algorithm>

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

}  // namespace

StillBackground::Plan StillBackground::Next(std::span<const PaintedQuad> quads, Vec2 size) {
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
  last_.assign(quads.begin(), quads.end());
  stillFor_ = std::move(stillFor);
  forgotten_ = false;
  if (unchanged) return {.unchanged = true, .held = held_, .paintFrom = held_};

  // The picture is good for as long as all that it holds stays as it was.
  if (held_ > same) held_ = 0;
  int settled = 0;
  float cover = 0;
  while (settled < count && stillFor_[settled] >= kSettlingFrames) cover += Cover(quads[settled++]);
  const int held = withoutPicture_ || cover < kLeastCover ? 0 : settled;
  // A picture that holds fewer quads is painted on; one that holds more is not worth keeping.
  const Plan plan{.held = held, .paintFrom = held >= held_ ? held_ : 0};
  held_ = held;
  return plan;
}

void StillBackground::Forget() {
  forgotten_ = true;
  held_ = 0;
}

}  // namespace pip
