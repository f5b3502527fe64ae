#pragma once

#include "framework/input/touchable_object_controller.h"

namespace pip {

// Decides what a touch in a world means: a press on a watched thing sends it "OnLevelTouch", and everything
// else goes to the bat.
class LevelTouchController : public Component {
 public:
  static inline Ref<LevelTouchController> instance;

  Ref<TouchableObjectController> script_TouchableObjectController;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnTouchDown();
  void OnTouchUp();
  void OnTouchUpOutside();
  void OnTouchDownOutside();
};

// Where things register, with the component whose object is to get the message.
inline TouchableObjectController& LevelTaps() {
  return *LevelTouchController::instance->script_TouchableObjectController;
}

}  // namespace pip
