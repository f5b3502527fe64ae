/*
 * Binds the touch detector's four events and passes them on. A press on a watched object goes to
 * that object as a message and the bat is not told of it, but the release that follows does reach
 * the bat.
 */
#include "journey/level/level_touch_controller.h"

#include "journey/hero/bat_controller.h"
#include "journey/level/meeting_words.h"

namespace pip {

void LevelTouchController::OnStart() {
  TouchableObjectController& taps = *script_TouchableObjectController;
  taps.OnTouchDown = Call(&LevelTouchController::OnTouchDown);
  taps.OnTouchUp = Call(&LevelTouchController::OnTouchUp);
  taps.OnTouchUpOutside = Call(&LevelTouchController::OnTouchUpOutside);
  taps.OnTouchDownOutside = Call(&LevelTouchController::OnTouchDownOutside);
}

void LevelTouchController::OnTouchDown() {
  // Only the first hit counts, and the list must not be empty here. An entry without a component
  // is ignored.
  const Ref<Component> receiver =
      script_TouchableObjectController->List_touched_objects().front().selfComponent;
  if (receiver) receiver->Object().SendMessage(message::kOnLevelTouch);
}

void LevelTouchController::OnTouchUp() { TheBat().touchUpExternal(); }

void LevelTouchController::OnTouchUpOutside() { TheBat().touchUpOutsideExternal(); }

void LevelTouchController::OnTouchDownOutside() { TheBat().touchDownExternal(); }

}  // namespace pip
