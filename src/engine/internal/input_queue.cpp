/*
 * New events join a waiting line, and a step applies them in order until one counts as its press
 * or release; the rest wait for later steps. What belongs to a single step is reset first, while
 * the held button and the followed finger carry over.
 */
#include "engine/internal/input_queue.h"

#include <utility>

namespace pip {

void InputQueue::Step(const std::vector<InputEvent>& arrived) {
  waiting_.insert(waiting_.end(), arrived.begin(), arrived.end());
  mousePressed = mouseReleased = false;
  keys.clear();
  if (followedFinger_) {
    // The list holds exactly one touch for as long as a finger is followed.
    touches.front().phase = input::TouchPhase::Stationary;
  } else {
    touches.clear();
  }
  // The pop also runs after the event that fills the step. Of a waiting move, press and release,
  // this step takes the first two.
  for (bool full = false; !full && !waiting_.empty(); waiting_.pop_front()) full = Apply(waiting_.front());
}

bool InputQueue::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  using input::TouchPhase;
  switch (event.kind) {
    case MouseDown:
      mouse = event.position;
      desktop = mouseHeld = mousePressed = true;
      return true;
    case MouseMove:
      mouse = event.position;
      return false;
    case MouseUp:
      mouse = event.position;
      // A release with no press before it does not use up the step.
      mouseReleased = std::exchange(mouseHeld, false);
      return mouseReleased;
    case FingerDown:
      if (followedFinger_) return false;
      followedFinger_ = event.finger;
      desktop = false;
      touches = {{event.position, TouchPhase::Began}};
      return true;
    case FingerMove:
      if (followedFinger_ == event.finger) touches = {{event.position, TouchPhase::Moved}};
      return false;
    case FingerUp:
      if (followedFinger_ != event.finger) return false;
      followedFinger_.reset();
      touches = {{event.position, TouchPhase::Ended}};
      return true;
    case KeyDown:
      keys.push_back(event.key);
      return false;
  }
  return false;
}

}  // namespace pip
