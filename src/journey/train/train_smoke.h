#pragma once

#include "engine/sprite.h"
#include "journey/train/train_pipe_controller.h"

namespace pip {

// One puff. It rises, swells and fades whenever it is switched on.
class TrainSmoke : public Component {
 public:
  Ref<Sprite> selfSprite;
  Ref<TrainPipeController> script_TrainPipeController;

 private:
  void OnEnable() override { StartMove(); }
  void StartMove();
  void OnValueUpdate(float val);
  void OnMoveComplete() { script_TrainPipeController->addObject(Object()); }
};

}  // namespace pip
