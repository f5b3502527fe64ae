#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

// How the game's view lies in a window. All measures are whole pixels.
namespace pip {

// Reads "1280x800". None for anything else, or for a side that no screen has.
std::optional<Vec2> ParseSize(std::string_view text);

// The largest view from 4:3 to 19.5:9 that the window holds.
Vec2 ViewFor(Vec2 window);

// The view scaled to fit the window and centred; what is left over becomes bars.
Rect PlaceView(Vec2 view, Vec2 window);

}  // namespace pip
