/*
 * Answers from the mouse on a desktop and elsewhere from the front entry of the touch list, read
 * afresh at each call with no state kept here.
 */
#include "framework/input/pointer.h"

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/input.h"

namespace pip::pointer {

namespace {

const input::Touch* Finger() { return input::Touches().empty() ? nullptr : &input::Touches().front(); }

// Only the front entry counts, so a second finger that lands behind it gives no Began.
bool FingerIs(input::TouchPhase phase) { return Finger() && Finger()->phase == phase; }

}  // namespace

bool Began() { return device::IsDesktop() ? input::MousePressed() : FingerIs(input::TouchPhase::Began); }

bool Ended() { return device::IsDesktop() ? input::MouseReleased() : FingerIs(input::TouchPhase::Ended); }

bool Present() { return device::IsDesktop() ? input::MouseHeld() : Finger() != nullptr; }

bool HasPosition() { return device::IsDesktop() || Finger(); }

Vec2 ScreenPosition() {
  if (device::IsDesktop()) return input::MousePosition();
  return Finger() ? Finger()->position : Vec2{};
}

Vec2 WorldPosition() { return Camera::Main().ScreenToWorld(ScreenPosition()); }

}  // namespace pip::pointer
