/*
 * Turns raw SDL events into view positions and queues them as input events, which the owner
 * collects with Take. Read sorts each event to the mouse, finger or key path. The pointers now
 * down are kept with their last position, so a stray release is dropped, and losing the window can
 * end all presses.
 */
#include "platform/input_reader.h"

#include "platform/view.h"

namespace pip {

using enum InputEvent::Kind;

void InputReader::Read(const SDL_Event& event, Vec2 window) {
  // SDL mimics a mouse with fingers and a finger with the mouse; only the real one counts.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      ReadMouse(event.type == SDL_MOUSEBUTTONDOWN ? MouseDown : MouseUp,
                ToView(Vec2(event.button.x, event.button.y), window));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      ReadMouse(MouseMove, ToView(Vec2(event.motion.x, event.motion.y), window));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // SDL gives finger positions as fractions of the window, so they are scaled to the mouse's
      // units first.
      ReadFinger(event.tfinger, ToView(Vec2{event.tfinger.x, event.tfinger.y} * window, window));
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat) ReadKey(event.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
        EndAllTouches();
      }
      break;
  }
}

void InputReader::ReadMouse(InputEvent::Kind kind, Vec2 position) {
  if ((kind == MouseUp && !mouse_) || (kind == MouseDown && mouse_)) return;
  // A move is stored only while the button is down; hovering is reported but leaves no press to
  // end.
  if (kind == MouseDown || mouse_) mouse_ = position;
  if (kind == MouseUp) mouse_.reset();
  events_.push_back({kind, position});
}

void InputReader::ReadFinger(const SDL_TouchFingerEvent& finger, Vec2 position) {
  const bool known = fingers_.contains(finger.fingerId);
  // After EndAllTouches a finger still on the glass is unknown, so its later moves and lift are
  // ignored until it goes down anew.
  if (!known && finger.type != SDL_FINGERDOWN) return;
  if (finger.type == SDL_FINGERUP) {
    fingers_.erase(finger.fingerId);
    events_.push_back({FingerUp, position, finger.fingerId});
  } else {
    fingers_[finger.fingerId] = position;
    events_.push_back({known ? FingerMove : FingerDown, position, finger.fingerId});
  }
}

void InputReader::ReadKey(SDL_Keycode code) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) events_.push_back({.kind = KeyDown, .key = Key::Escape});
  if (code == SDLK_MENU || code == SDLK_APPLICATION) events_.push_back({.kind = KeyDown, .key = Key::Menu});
}

void InputReader::EndAllTouches() {
  // The position is passed by value, since ReadMouse resets the optional it comes from.
  if (mouse_) ReadMouse(MouseUp, *mouse_);
  for (const auto& [finger, position] : fingers_) events_.push_back({FingerUp, position, finger});
  fingers_.clear();
}

Vec2 InputReader::ToView(Vec2 point, Vec2 window) const {
  const Rect place = PlaceView(view_, window);
  // Points outside the placed view land on its edge. The y axis is flipped: a quarter of the way
  // down gives 0.75 of the view's height.
  const Vec2 inside = place.Clamp(point);
  return Vec2{(inside.x - place.x) / place.width, 1 - (inside.y - place.y) / place.height} * view_;
}

}  // namespace pip
