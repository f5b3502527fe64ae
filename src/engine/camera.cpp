/*
 * Converts between view pixels and world units. The height shown is set by halfHeight, and the
 * width follows the screen's shape.
 */
#include "engine/camera.h"

#include "engine/device.h"
#include "engine/internal/runtime.h"

namespace pip {

Camera& Camera::Main() { return TheStage().MainCamera(); }

float Camera::Aspect() const { return device::ScreenSize().x / device::ScreenSize().y; }

Rect Camera::View() const { return Rect::Around(Position().xy(), Vec2{Aspect(), 1} * (2 * halfHeight)); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const Vec2 size = device::ScreenSize();
  // The height's scale serves both axes: at halfHeight 400, a screen 1600 pixels high gives half a
  // unit per pixel.
  return Position().xy() + (screen - size / 2) * (2 * halfHeight / size.y);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Vec2 size = device::ScreenSize();
  return (world - Position().xy()) * (size.y / (2 * halfHeight)) + size / 2;
}

}  // namespace pip
