#pragma once

#include "engine/collider.h"

namespace pip {

// Arms a skipped meeting again, once some time has passed and the bat has left it out of sight.
class AnimalsResumeObserver : public Component {
 public:
  static constexpr float WAIT_TIME = 15;

  Ref<Collider> ObserverCollider() const { return observerCollider; }
  // Switches the trigger off until then.
  void SetObserverCollider(Ref<Collider> collider);

 private:
  void OnStart() override;
  void OnStep() override;
  void OnObservationComplete();

  Ref<Collider> observerCollider;
  Rect observerBounds;
  float startTime = 0;
};

}  // namespace pip
