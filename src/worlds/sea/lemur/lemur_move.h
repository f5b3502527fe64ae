#pragma once

#include "engine/callback.h"
#include "engine/component.h"
#include "framework/motion/object_size_getter.h"
#include "worlds/sea/lemur/lemur_animation.h"

namespace pip {

// The lemur's walking object: she paces the shore beside her ship, then walks to it and leaps aboard.
class LemurMove : public Component {
 public:
  // The ends of her pacing, and where she stands to leap, in her parent's space.
  static constexpr float kRightEnd = 150;
  static constexpr float kLeftEnd = -460;
  static constexpr float kBeforeTheShip = -454;
  static constexpr Vec2 kOnTheDeck{-47, 245};

  Callback<> OnLemurJumpComplete;  // she has landed on the deck
  Ref<Sea_Animals_LemurAnimation> script_Sea_Animals_LemurAnimation;
  Ref<SceneObject> shipGO;
  float speed = 100;

  // Starts the pacing with a pause, or lets it go on if it has started already.
  void MoveRight();
  // Ends the pacing wherever it is, and takes her aboard.
  void MoveToShip();
  bool IsPacing() const { return pacing_; }

 private:
  Sea_Animals_LemurAnimation& Animation() const { return *script_Sea_Animals_LemurAnimation; }
  // A walk to that local x at her speed, counting whole units.
  void WalkTo(float x, Callback<> onComplete);
  void PauseThenRight();
  void OnMoveRightStart();
  void MoveLeft();
  void OnMoveLeftStart();
  void OnWalkEnd();
  void OnJumpStart();
  void OnJumpComplete();

  bool pacing_ = false;
};

// The lemur's ship: it rises onto the water with her aboard, and sails off to the left.
class LemurShip : public Component {
 public:
  Callback<> OnShipMoveAwayComplete;  // it has left the view
  Ref<objectSizeGetter> script_objectSizeGetter;
  Ref<Sea_Animals_LemurAnimation> script_Sea_Animals_LemurAnimation;

  void JumpToSea();

 private:
  void MoveAway();
  void OnMoveAwayComplete();
};

}  // namespace pip
