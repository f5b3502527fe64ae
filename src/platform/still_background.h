#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform.h"

namespace pip {

// One quad of a frame as the screen paints it: its corners, which texture with which filter, and the part of
// it that is painted (see DrawList).
struct PaintedQuad {
  std::array<Vertex, 4> corners;
  std::uint64_t texture = 0;  // a number that no other texture ever gets; 0 paints plain colour
  FilterMode filter = FilterMode::Bilinear;
  QuadShape shape;

  // Where a point of the outline lies.
  Vec2 At(Vec2 fraction) const {
    return corners[0].position + (corners[1].position - corners[0].position) * fraction.x +
           (corners[3].position - corners[0].position) * fraction.y;
  }

  bool operator==(const PaintedQuad& other) const {
    return texture == other.texture && filter == other.filter &&
           shape.outline.data() == other.shape.outline.data() &&
           shape.outline.size() == other.shape.outline.size() &&
           std::ranges::equal(corners, other.corners, [](const Vertex& one, const Vertex& another) {
             return one.position == another.position && one.uv == another.uv && one.colour == another.colour;
           });
  }
};

// The pixels that a quad may touch, in a view of `size` pixels, from its top left corner.
Rect Touched(const PaintedQuad& quad, Vec2 size);

// Watches the frames go by and finds the quads at the back that have stood still for a while: those are
// painted once into a picture of their own, which each frame then copies in their place. The picture is
// painted anew when any of them moves or changes, or the view changes size.
class StillBackground {
 public:
  // How many frames a quad must stay the same before it goes into the picture.
  static constexpr int kSettlingFrames = 8;
  // A picture costs a copy of the whole view, so it must hold at least about as much as that.
  static constexpr float kLeastCover = 0.9f;

  // Boxes that changed are gathered into at most this many, and a frame that changed over more than this
  // share of the view is painted whole.
  static constexpr int kMostBoxes = 8;
  static constexpr float kMostChanged = 0.6f;

  struct Plan {
    bool unchanged = false;  // the frame is the last one again, and need not be painted
    int held = 0;            // the first quads of the frame, which come from the picture
    int paintFrom = 0;       // the picture gets quads [paintFrom, held) first; from 0 it is cleared
    // Where the frame differs from the last one, in whole pixels of the view from its top left corner. Empty
    // when the frame is to be painted whole.
    std::vector<Rect> changed;
    bool PaintsPicture() const { return paintFrom < held; }
  };

  // Takes the next frame, of a view of `size` pixels, and says how to paint it. Without `picture` nothing is
  // held, and the picture that was may be let go.
  Plan Next(std::span<const PaintedQuad> quads, Vec2 size, bool picture = true);
  // The last picture on the screen or in the picture is lost: paint the next frame whole.
  void Forget();
  // There is no way to keep a picture: every frame is painted whole, and only repeats are left out.
  void GoWithoutPicture() { withoutPicture_ = true; }

 private:
  std::vector<PaintedQuad> last_;
  std::vector<Rect> lastTouched_;  // the pixels that each of them may have touched
  std::vector<int> stillFor_;      // frames that each of the last quads has stayed the same
  Vec2 size_;
  int held_ = 0;
  bool forgotten_ = true;
  bool withoutPicture_ = false;
};

}  // namespace pip
