#pragma once

#include "engine/geometry.h"
#include "engine/scene_object.h"

namespace pip {

// The scene's one orthographic camera. Every scene begins with it at (0, 0, -100), 800 units high.
class Camera : public Component {
 public:
  static Camera& Main();

  float halfHeight = 400;

  float Aspect() const;
  Vec3 Position() const { return Object().Position(); }
  // The part of the world that it shows.
  Rect View() const;

  // Screen points are view pixels from the lower left corner.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace pip
