#pragma once

#include "engine/renderer.h"

namespace pip {

// A whole texture on a flat shape that faces the camera, centred on its object. It owns its material.
class Plane : public Renderer {
 public:
  enum class Shape {
    Floor,  // kFloorSide along its local x and z; its picture reads true under a negative x scale
    Quad,   // one unit along x and y; its picture reads true when both scales are negative
  };
  static constexpr float kFloorSide = 10;

  explicit Plane(Shape shape = Shape::Floor);

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

 private:
  Affine UnitToWorld() const;

  Shape shape_;
};

// A black layer over the whole view, in front of everything. Opaque, it leaves nothing else drawn.
class ScreenFade : public Renderer {
 public:
  float opacity = 0;

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;
  float Depth() const override;
};

}  // namespace pip
