#pragma once

#include "engine/sprite.h"

namespace pip {

// Falls to that height in that time, turning to a random angle on the way.
void TumbleTo(SceneObject& object, float y, float time, Callback<> onFallen);

// The sprite's object tumbles out of the bottom of the view. The higher `startY`, the longer that takes.
void FallOffScreen(Sprite& sprite, float startY, Callback<> onFallen);
// From where it is now; it is destroyed when it has fallen.
void FallOffScreen(Sprite& sprite);

}  // namespace pip
