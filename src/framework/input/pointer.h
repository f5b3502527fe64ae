#pragma once

#include "engine/geometry.h"

// The one touch that the game follows: the main mouse button on a desktop, and otherwise the first finger.
namespace pip::pointer {

// In this step. A mouse can do both in one step.
bool Began();
bool Ended();

// The button is held, or the finger is on the screen, in the step in which it lifts too.
bool Present();

// A mouse always is somewhere; a finger only while it is present.
bool HasPosition();
// View pixels from the lower left corner; (0, 0) without a position.
Vec2 ScreenPosition();
Vec2 WorldPosition();

}  // namespace pip::pointer
