#pragma once

#include <vector>

#include "pack/pixels.h"
#include "pack/shapes.h"

namespace pip::pack {

// A convex outline is kept to at most this many corners, so that it stays a handful of triangles, and then
// cut to its box.
inline constexpr int kMostOutlineCorners = 8;

// A few corners round all of `box` that can show when it is drawn from either density's atlas, with
// filtering: outside them every sample mixes only clear pixels. They go round as fractions of the box from
// its top left corner. None when cutting the box would save little.
std::vector<Point> OutlineOf(const Pixels& pixels, const PixelBox& box);

// The largest box within `box` where every sample from either density's atlas, with filtering, mixes only
// opaque pixels, as fractions of `box` from its top left corner. Empty when there is none.
Box OpaqueCoreOf(const Pixels& pixels, const PixelBox& box);

}  // namespace pip::pack
