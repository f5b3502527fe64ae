/*
 * Turns the marker objects below a stripe into a distance for taps and a path for the brush. The
 * markers are gathered once at start, and both methods read their current world positions.
 */
#include "worlds/africa/zebra/zebra_strip.h"

#include <limits>

namespace pip {

namespace {

constexpr float kRunUp = 50;
constexpr float kRunOut = 100;

// `end`, pushed on in the direction that leads to it from `before`.
Vec3 Beyond(Vec3 before, Vec3 end, float distance) {
  const Vec2 way = end.xy() - before.xy();
  return {end.xy() + way * (distance / Length(way)), end.z};
}

}  // namespace

void ZebraStrip::OnStart() {
  const auto subtree = Object().Subtree(Search::WithInactive);
  // The first entry of the subtree is the stripe's own object, which is no point.
  list_Points.assign(subtree.begin() + 1, subtree.end());
}

float ZebraStrip::GetMinDistance(Vec2 point) const {
  // Without points this huge value is returned, which is out of any reach.
  float least = std::numeric_limits<float>::max();
  for (const auto& own : list_Points) least = std::min(least, Distance(own->Position().xy(), point));
  return least;
}

std::vector<Vec3> ZebraStrip::GeneratePath() const {
  std::vector<Vec3> path;
  for (const auto& point : list_Points) path.push_back(point->Position());
  // Points (0,0) and (100,0) give x values of -50, 0, 100 and 200. Two points that differ are
  // needed, since their distance is a divisor.
  path.push_back(Beyond(path[path.size() - 2], path.back(), kRunOut));
  path.insert(path.begin(), Beyond(path[1], path[0], kRunUp));
  return path;
}

}  // namespace pip
