#pragma once

#include <vector>

#include "pack/pixels.h"
#include "pack/source_drawing.h"

namespace pip::pack {

// Pixel measures are those of the double density. They are all even, so that halving an atlas keeps its
// layout.
inline constexpr int kLongestSide = 4096;
inline constexpr int kGutter = 2;

// One part, painted and trimmed.
struct Cutout {
  Box frame;      // empty when the part has no box and paints nothing
  Box paint;      // what the pixels cover, their gutter left out
  Pixels pixels;  // with a gutter that repeats their edge; empty when the part paints nothing
  // Round what can show of the paint, as fractions of it from its top left corner; empty for all of it.
  std::vector<Point> outline;
  Box core;  // where all that shows is opaque, as fractions of the paint; may be empty
};

// Both throw a Fault, and may run on many threads at once.
Cutout CutOut(const SourceDrawing& drawing, const SourcePart& part);
Pixels PaintPicture(const SourceDrawing& drawing);

}  // namespace pip::pack
