#pragma once

#include "engine/collider.h"

namespace pip {

// Holds a meeting, on the object of each animal and star cloud. When the bat enters its trigger, bat and
// camera glide to their places and the object's game starts; when that ends, the bat flies on.
class AnimalsListener : public Component {
 public:
  Ref<Collider> selfCollider;  // triggered by the bat; off from the first entry on
  Ref<SceneObject> batPointPositionGO;
  Ref<SceneObject> camPointPositionGO;

  void LevelComplete();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnMessage(std::string_view message) override;
  bool IsStarCloud() const;
  void OnBatMoveComplete();
  void OnCameraToObjectComplete();
  void AnimalsStartGame();
  void OnCameraUpdate();
  void OnCameraToMouseComplete();

  bool isCameraToObjectComplete = false;
  bool isBatMoveComplete = false;
};

}  // namespace pip
