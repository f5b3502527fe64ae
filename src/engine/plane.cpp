/*
 * Draws flat rectangles: a textured one, whose bounds and picture share one mapping from the unit
 * square, and a black one over the camera's view.
 */
#include "engine/plane.h"

#include "engine/camera.h"

namespace pip {
namespace {

constexpr Rect kUnitSquare = Rect::Around({}, {1, 1});
// Stage draws falling depths, so this comes last. Its product with kDepthsPerUnit, -1e9, still
// fits a 32-bit long.
constexpr float kBeforeEverything = -1e6;

}  // namespace

Plane::Plane(Shape shape) : shape_(shape) { material = std::make_shared<Material>(); }

Affine Plane::UnitToWorld() const {
  const Vec3 scale = Object().WorldScale();
  // A floor scaled by -2 in x and 3 in z becomes 20 by 30 units, unmirrored.
  const Vec2 size = shape_ == Shape::Floor ? Vec2{-scale.x, scale.z} * kFloorSide : -scale.xy();
  return Affine::From(Object().Position().xy(), Object().Rotation(), size);
}

Rect Plane::Bounds() const { return UnitToWorld() * kUnitSquare; }

void Plane::Draw(Canvas& canvas) const { Paint(canvas, UnitToWorld(), kUnitSquare, kWholeTexture, {}); }

Rect ScreenFade::Bounds() const { return Camera::Main().View(); }

void ScreenFade::Draw(Canvas& canvas) const {
  // Opaque, it hides the whole view, which is black where nothing is drawn: so nothing is.
  if (opacity >= 1) return canvas.Clear();
  canvas.Add(nullptr, {}, canvas.View(), kWholeTexture, {0, 0, 0, opacity});
}

float ScreenFade::Depth() const { return kBeforeEverything; }

}  // namespace pip
