#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/platform.h"

// What the player did, as of this step. Positions are view pixels from the lower left corner.
namespace pip::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

Vec2 MousePosition();
bool MousePressed();   // the main button went down in this step
bool MouseReleased();  // ... came up in this step
bool MouseHeld();

// Holds the finger that came down when none was followed, until it lifts; fingers that came meanwhile never
// show. It has one phase a step, and is never cancelled.
const std::vector<Touch>& Touches();

bool KeyPressed(Key key);

}  // namespace pip::input
