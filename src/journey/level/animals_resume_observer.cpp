/*
 * Waits for both the time and the bat's distance to be enough, then switches the trigger on and
 * removes itself.
 */
#include "journey/level/animals_resume_observer.h"

#include "engine/clock.h"
#include "framework/config/config_main.h"
#include "journey/hero/bat_controller.h"

namespace pip {

void AnimalsResumeObserver::SetObserverCollider(Ref<Collider> collider) {
  observerCollider = collider;
  // Read while the collider is still on and kept for the tests made while it is off.
  observerBounds = collider->Bounds();
  collider->enabled = false;
}

void AnimalsResumeObserver::OnStart() { startTime = clocks::FixedTime(); }

void AnimalsResumeObserver::OnStep() {
  if (clocks::FixedTime() - startTime < WAIT_TIME || !observerCollider) return;
  const float away = std::abs(TheBat().Object().Position().x - observerBounds.Centre().x);
  // A trigger 400 wide and a view 1000 wide need more than 700 between the centres.
  if (away > (observerBounds.width + ConfigMain::CameraSize().x) / 2) OnObservationComplete();
}

void AnimalsResumeObserver::OnObservationComplete() {
  observerCollider->enabled = true;
  Destroy();
}

}  // namespace pip
