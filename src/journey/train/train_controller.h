#pragma once

#include "journey/train/train_locomotive.h"
#include "journey/train/train_vagoon.h"

namespace pip {

// One of a world's two trains. The first brings the bat, lets him out and drives off empty; the second, which
// is mirrored, drives in, turns round and waits to take him to the next world.
class TrainController : public Component {
 public:
  enum class TRAIN_TYPE { begin, end };

  Ref<TrainVagoon> script_TrainVagoon;
  Ref<TrainLocomotive> script_TrainLocomotive;
  Ref<objectSizeGetter> script_objectSizeGetterRoad;  // measures the rails

  // Takes the road's end, and stands so that the rails reach almost a view's width in from it.
  void SetStartPosition(Vec3 pos);
  void TrainArrives();
  void TrainDeparture();

 private:
  using MOVEMENT_DIRECTION = TrainLocomotive::MOVEMENT_DIRECTION;

  void OnStart() override;
  void PlaceLocomotive(float x);
  void OnLocomotiveRunForvardComplete();
  void OnLocomotiveRunBackvardComplete();
  void OnMouseAddVagoonComplete() { script_TrainLocomotive->Run(currentDirrection); }
  void OnMouseExitVagoonComplete();
  void OnMouseTouchDown();

  MOVEMENT_DIRECTION currentDirrection = MOVEMENT_DIRECTION::forward;  // of the next run
  TRAIN_TYPE selfTrainType = TRAIN_TYPE::begin;
};

}  // namespace pip
