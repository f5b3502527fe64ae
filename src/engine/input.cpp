/*
 * Answers questions about the player's input from the state held by the running engine's Runtime,
 * so an Engine must exist before any of these calls.
 */
#include "engine/input.h"

#include "engine/internal/runtime.h"

namespace pip::input {

Vec2 MousePosition() { return Runtime::Get().input.mouse; }
bool MousePressed() { return Runtime::Get().input.mousePressed; }
bool MouseReleased() { return Runtime::Get().input.mouseReleased; }
bool MouseHeld() { return Runtime::Get().input.mouseHeld; }
const std::vector<Touch>& Touches() { return Runtime::Get().input.touches; }
bool KeyPressed(Key key) { return std::ranges::count(Runtime::Get().input.keys, key) > 0; }

}  // namespace pip::input
