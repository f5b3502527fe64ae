/*
 * Runs the flight that chips and bubbles share: a fade and a move start together and last equally
 * long, and the end of the move gives the object back.
 */
#include "worlds/autumn/wolf/wolf_particals_main.h"

#include "engine/tween.h"
#include "worlds/autumn/wolf/wolf_partical_controller.h"

namespace pip {

WolfParticalController* WolfParticalsMain::Script_WolfParticalController() const {
  return script_WolfParticalController.Get();
}

void WolfParticalsMain::SetScript_WolfParticalController(WolfParticalController& pool) {
  script_WolfParticalController = pool;
}

void WolfParticalsMain::StartFlight(float time, Ease fade, Vec2 by, Ease move) {
  tween::Value(Object(), 1, 0, fade, Call(&WolfParticalsMain::OnColorUpdate), {.time = time});
  tween::MoveBy(Object(), tween::XY(by),
                {.time = time, .ease = move, .onComplete = Call(&WolfParticalsMain::OnMoveComplete)});
}

void WolfParticalsMain::OnMoveComplete() {
  // Tweens stop before the object goes back, so no leftover fade or scaling acts on it when the
  // pool sends it out again.
  tween::Stop(Object());
  GiveBack();
}

}  // namespace pip
