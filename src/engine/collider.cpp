/*
 * Finds the shape under a point. ColliderAt and CastRay share one search, which asks each shape's
 * Contains. Shapes are converted to world units at every query, so they need no update when their
 * object moves.
 */
#include "engine/collider.h"

#include "engine/internal/runtime.h"

namespace pip {
namespace {

bool BoxContains(const SceneObject& object, const Rect& box, Vec2 world) {
  const Affine toWorld = object.LocalToWorld();
  // The upright world box of a turned shape is larger than the shape, so a point inside it is also
  // tested in the object's own units.
  return (toWorld * box).Contains(world) && box.Contains(toWorld.Inverse(world));
}

template <class Shape>
Shape* FrontMostAt(const std::vector<Shape*>& shapes, Vec2 world) {
  Shape* front = nullptr;
  for (Shape* shape : shapes) {
    if (!shape->IsAlive() || !shape->enabled || !shape->Object().IsActive() || !shape->Contains(world))
      continue;
    // The smaller z is in front. On a tie the shape earlier in the list stays.
    if (!front || shape->Object().Position().z < front->Object().Position().z) front = shape;
  }
  return front;
}

}  // namespace

Rect BoxCollider::Bounds() const { return Object().LocalToWorld() * Rect::Around(offset, size); }

bool BoxCollider::Contains(Vec2 world) const {
  return BoxContains(Object(), Rect::Around(offset, size), world);
}

Rect PolygonCollider::Bounds() const {
  const Affine toWorld = Object().LocalToWorld();
  // Starting from a corner keeps the world's origin out of the union. Without points this is an
  // empty box at the object's place.
  Rect box = Rect::Around(toWorld * (points.empty() ? Vec2{} : points.front()), {});
  for (const Vec2 point : points) box = box.Union(Rect::Around(toWorld * point, {}));
  return box;
}

bool PolygonCollider::Contains(Vec2 world) const {
  const Affine toWorld = Object().LocalToWorld();
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = toWorld * points[i];
    const Vec2 b = toWorld * points[(i + 1) % points.size()];
    // An edge counts when its ends lie on different sides of the point's height, so a level edge
    // is skipped and the division below is not by zero.
    const bool spans = (a.y > world.y) != (b.y > world.y);
    if (spans && world.x < Lerp(a.x, b.x, (world.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

Rect SolidBox::Bounds() const { return Object().LocalToWorld() * Rect::Around(centre, size); }

bool SolidBox::Contains(Vec2 world) const { return BoxContains(Object(), Rect::Around(centre, size), world); }

Collider* ColliderAt(Vec2 world) { return FrontMostAt(TheStage().Colliders(), world); }

SolidBox* CastRay(Vec2 screen) {
  return FrontMostAt(TheStage().SolidBoxes(), Camera::Main().ScreenToWorld(screen));
}

}  // namespace pip
