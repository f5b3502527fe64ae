#pragma once

#include "journey/animals/animals_animation_general.h"

namespace pip {

// The fish's skeleton: its wiggle on the sand, its swim, its cures and its way home.
class Sea_Animals_FishAnimation : public AnimalsAnimationGeneral {
 public:
  using actionSea_Animals_FishAnimation = Callback<>;

  actionSea_Animals_FishAnimation OnFishAnimationMoveAwayComplete;

  // One wiggle, and another every few seconds after it.
  void StartShake();
  void StartShake(float delay) { Invoke(&Sea_Animals_FishAnimation::StartShakeNow, delay); }
  void StopShake();
  void Swim() { selfAnim->Play("Swim"); }
  float MouthOpen() { return Play("MouthOpen"); }
  float FinIllHide() { return Play("FinIllHide"); }
  float BodyIllHide() { return Play("BodyIllHide"); }
  // Swims off home, and says so when it is out of sight.
  void MoveAway();
  // A bounce of the head for the ball.
  void BallKick();

 private:
  void OnStart() override;
  void StartShakeNow() { StartShake(); }
  void OnMoveAwayComplete() { OnFishAnimationMoveAwayComplete(); }

  float startRotation = 0;
};

}  // namespace pip
