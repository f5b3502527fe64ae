#pragma once

#include "engine/camera.h"
#include "engine/sprite.h"

namespace pip {

// The world y or x at which a sprite that is held by its middle has just left the view.
inline float BelowView(const Sprite& sprite) { return Camera::Main().View().Bottom() - sprite.Size().y / 2; }
inline float AboveView(const Sprite& sprite) { return Camera::Main().View().Top() + sprite.Size().y / 2; }
inline float LeftOfView(const Sprite& sprite) { return Camera::Main().View().Left() - sprite.Size().x / 2; }

// A whole height below, which hides it wherever its pivot is.
inline float WellBelowView(const Sprite& sprite) { return Camera::Main().View().Bottom() - sprite.Size().y; }

}  // namespace pip
