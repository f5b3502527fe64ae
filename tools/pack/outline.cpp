#include "pack/outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pip::pack {
namespace {

// A pixel of the single density covers two of the double's each way, from an even one. A filtered sample
// mixes the pixels within one of its own of it, so it reaches half a single pixel beyond them, which is one
// double pixel; one more is kept for rounding.
constexpr int kBlock = 2;
constexpr int kReach = 2;
// Cutting the box is worth its few more triangles only when it saves at least this share of the box.
constexpr double kLeastSaving = 0.1;

double Cross(Point origin, Point one, Point other) {
  return (one.x - origin.x) * (other.y - origin.y) - (one.y - origin.y) * (other.x - origin.x);
}

double Area(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& one = polygon[i];
    const Point& next = polygon[(i + 1) % polygon.size()];
    twice += one.x * next.y - next.x * one.y;
  }
  return std::abs(twice) / 2;
}

// The convex hull, turning always the same way, without corners on its edges.
std::vector<Point> Hull(std::vector<Point> points) {
  std::ranges::sort(
      points, [](Point one, Point other) { return one.x != other.x ? one.x < other.x : one.y < other.y; });
  if (points.size() < 3) return points;
  std::vector<Point> hull;
  const auto add = [&hull](Point point, std::size_t least) {
    while (hull.size() >= least && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
    hull.push_back(point);
  };
  for (const Point& point : points) add(point, 2);
  const std::size_t lower = hull.size() + 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) add(points[i], lower);
  hull.pop_back();
  return hull;
}

// Takes away an edge at a time, drawing on the two edges beside it until they meet, choosing each time the
// edge whose going adds the least area, until few corners are left. What it held, it still holds.
std::vector<Point> Fewer(std::vector<Point> hull) {
  while (hull.size() > static_cast<std::size_t>(kMostOutlineCorners)) {
    const std::size_t count = hull.size();
    std::size_t best = count;
    Point meeting;
    double least = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < count; ++i) {
      const Point before = hull[(i + count - 1) % count], from = hull[i], to = hull[(i + 1) % count],
                  after = hull[(i + 2) % count];
      // from + t (from - before) = to + s (to - after), both ahead.
      const Point forward{from.x - before.x, from.y - before.y}, backward{to.x - after.x, to.y - after.y};
      const double across = forward.x * backward.y - forward.y * backward.x;
      if (std::abs(across) < 1e-12) continue;
      const Point gap{to.x - from.x, to.y - from.y};
      const double t = (gap.x * backward.y - gap.y * backward.x) / across;
      const double s = (gap.x * forward.y - gap.y * forward.x) / across;
      if (t < 0 || s < 0) continue;
      const Point point{from.x + t * forward.x, from.y + t * forward.y};
      const double added = std::abs(Cross(from, point, to)) / 2;
      if (added < least) least = added, best = i, meeting = point;
    }
    if (best == count) break;
    hull[best] = meeting;
    hull.erase(hull.begin() + static_cast<long>((best + 1) % count));
  }
  return hull;
}

// The part of a convex polygon on the side of a line where `inside` holds; `cut` gives where an edge crosses
// it.
template <typename Inside, typename Cut>
std::vector<Point> Clipped(const std::vector<Point>& polygon, Inside inside, Cut cut) {
  std::vector<Point> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& one = polygon[i];
    const Point& next = polygon[(i + 1) % polygon.size()];
    if (inside(one)) kept.push_back(one);
    if (inside(one) != inside(next)) kept.push_back(cut(one, next));
  }
  return kept;
}

std::vector<Point> WithinBox(std::vector<Point> polygon, double width, double height) {
  const auto atX = [](double x) {
    return [x](Point one, Point other) {
      return Point{x, one.y + (x - one.x) / (other.x - one.x) * (other.y - one.y)};
    };
  };
  const auto atY = [](double y) {
    return [y](Point one, Point other) {
      return Point{one.x + (y - one.y) / (other.y - one.y) * (other.x - one.x), y};
    };
  };
  polygon = Clipped(
      polygon, [](Point point) { return point.x >= 0; }, atX(0));
  polygon = Clipped(
      polygon, [&](Point point) { return point.x <= width; }, atX(width));
  polygon = Clipped(
      polygon, [](Point point) { return point.y >= 0; }, atY(0));
  return Clipped(
      polygon, [&](Point point) { return point.y <= height; }, atY(height));
}

constexpr std::uint8_t kOpaque = 255;

}  // namespace

std::vector<Point> OutlineOf(const Pixels& pixels, const PixelBox& box) {
  // The corners of the blocks of single pixels at each end of every row, each with its reach.
  std::vector<Point> reached;
  for (int y = 0; y < box.height; ++y) {
    int first = 0, end = box.width;
    while (first < end && pixels.At(box.x + first, box.y + y).a == 0) ++first;
    if (first == end) continue;
    while (pixels.At(box.x + end - 1, box.y + y).a == 0) --end;
    const double top = y / kBlock * kBlock - kReach, bottom = y / kBlock * kBlock + kBlock + kReach;
    const double left = first / kBlock * kBlock - kReach,
                 right = (end - 1) / kBlock * kBlock + kBlock + kReach;
    reached.insert(reached.end(), {{left, top}, {left, bottom}, {right, top}, {right, bottom}});
  }
  const double width = box.width, height = box.height;
  const std::vector<Point> outline = WithinBox(Fewer(Hull(std::move(reached))), width, height);
  if (outline.size() < 3 || Area(outline) > (1 - kLeastSaving) * width * height) return {};
  std::vector<Point> fractions;
  for (const Point& corner : outline) fractions.push_back({corner.x / width, corner.y / height});
  return fractions;
}

Box OpaqueCoreOf(const Pixels& pixels, const PixelBox& box) {
  // The blocks of single pixels that are opaque through, and then the largest box of them, row by row from
  // how many opaque blocks stand above each.
  const int columns = box.width / kBlock, rows = box.height / kBlock;
  std::vector<int> above(columns + 1, 0);
  int bestArea = 0;
  PixelBox best;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      bool opaque = true;
      for (int y = 0; y < kBlock; ++y) {
        for (int x = 0; x < kBlock; ++x) {
          opaque = opaque && pixels.At(box.x + column * kBlock + x, box.y + row * kBlock + y).a == kOpaque;
        }
      }
      above[column] = opaque ? above[column] + 1 : 0;
    }
    std::vector<int> rising;  // columns whose height is more than all before them on it
    for (int column = 0; column <= columns; ++column) {
      while (!rising.empty() && above[rising.back()] >= above[column]) {
        const int height = above[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (height * (column - left) > bestArea) {
          bestArea = height * (column - left);
          best = {left, row + 1 - height, column - left, height};
        }
      }
      rising.push_back(column);
    }
  }
  // A sample mixes the single pixels within one of its own of it: half a block in from the edge, and one
  // double pixel more for rounding.
  const double inset = kBlock / 2 + 1;
  const double left = best.x * kBlock + inset, right = (best.x + best.width) * kBlock - inset;
  const double top = best.y * kBlock + inset, bottom = (best.y + best.height) * kBlock - inset;
  if (right <= left || bottom <= top) return {};
  return {left / box.width, top / box.height, (right - left) / box.width, (bottom - top) / box.height};
}

}  // namespace pip::pack
