#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "framework/motion/moving_object_controller.h"

namespace pip {

// One piece of seaweed on the jellyfish. Let go, it tumbles out of the view.
class JellyfishAlgae : public Component {
 public:
  static constexpr int kKinds = 5;  // "algae1" to "algae5"

  Ref<Sprite> selfSprite;

  int AlgaeId() const { return algaeId; }
  void SetAlgaeId(int id);
  void FallDown();

 private:
  void OnFallDownComplete() { Object().Destroy(); }

  int algaeId = -1;
};

// Lays five pieces of seaweed over the jellyfish, and tells when the child has pulled the last one off.
class JellyfishAlgaeController : public Component {
 public:
  using actionJellyfishAlgaeController = Callback<>;
  static constexpr int kAlgae = 5;
  static constexpr float kSpread = 100;   // how far from the middle of the bell each may lie
  static constexpr float kApart = 25;     // degrees between any two
  static constexpr int kMostDraws = 100;  // five angles 25 apart always fit; this only bounds the search

  actionJellyfishAlgaeController OnJellyfishAlgaeComplete;
  Template prefab_Algae;
  Ref<MovingObjectController> script_MovingObjectController;
  std::vector<Ref<JellyfishAlgae>> list_Algaes;

  void GenerateAlgae();
  // An angle at least kApart from each alga's.
  float GetRotation() const;

 private:
  void OnStart() override;
  void OnMouseUp();
};

}  // namespace pip
