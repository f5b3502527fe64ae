#pragma once

#include "engine/collider.h"

namespace pip {

class TrainController;

// The wagon in which the bat rides.
class TrainVagoon : public Component {
 public:
  using actionTrainVagoon = Callback<>;

  static constexpr Vec3 kSeat{0, 240, 0.5f};  // from the wagon

  actionTrainVagoon OnMouseAddVagoonComplete;   // he is seated, and the whistle has sounded
  actionTrainVagoon OnMouseExitVagoonComplete;  // he has flown out

  Ref<BoxCollider> selfBoxCollider2D;  // he boards when he enters it
  Ref<TrainController> script_TrainController;

  // Seats the bat after a glide of that many seconds; with 0, at once.
  void MouseAdd(float time);
  void MouseExit();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnMouseAddComplete();
  void OnMouseAddCompleteDelay();
  void OnMouseExitComplete();
  void OnMouseUpdate();
};

}  // namespace pip
