#pragma once

#include "engine/callback.h"
#include "journey/medical/medical_main.h"

namespace pip {

// How an instrument turns to a pose.
struct Turning {
  float time = 0.2f;
  float speed = 0;  // degrees a second; when positive it holds over the time
  Callback<> onComplete;
};

// An instrument: it arcs out of the bag, is carried to its spot on the animal, and arcs back.
class MedicalItems : public MedicalMain {
 public:
  // Its target spot in the world.
  Vec3 StartPos() const { return startPos; }
  void SetStartPos(Vec3 spot) { startPos = spot; }

  void OnShowComplete() override;
  // From the bag, where it must lie already, to the bag's lower right.
  void Show() override;
  // If it has been given a smaller scale, it starts at full size and shrinks to that on the way.
  void Hide(Vec3 endPos) override;
  // Whether it has been brought to its spot.
  virtual bool CheckPosition() const;

  // Hide, shrinking to half its size so that it fits into the bag.
  void HideAtHalfSize(Vec3 endPos);

 protected:
  void OnCreate() override { script_ChildObject = this; }

  // The way out of the bag, growing to full size. Both points are for the instrument's middle, from the bag.
  void ArcOut(Vec2 peak, Vec2 landing);
  // The usual way out, ending that far below the bag.
  void ArcOut(float drop);
  // Remembers the bag as the way back, rises a little and drops straight down that far below it.
  void DropBelowBag(float drop);
  bool IsWithin(float radius) const { return Distance(Object().Position().xy(), startPos.xy()) < radius; }
  // Stops whatever moves it, and turns it to a pose the shortest way, evenly.
  void TurnTo(float degrees, Turning turning = {});

 private:
  bool IsFullSize() const;

  Vec3 startPos;
};

}  // namespace pip
