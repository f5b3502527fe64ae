#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/bear/bear_animation.h"
#include "worlds/winter/bear/bear_leaf.h"

namespace pip {

// The leaves that the child drags into the den. One leaf is made for each bedding point below the bedding;
// a leaf let go over the bedding settles on the nearest point still bare.
class BearLeafController : public Component {
 public:
  static constexpr float kCompleteAfter = 1;

  Callback<> OnBearLeafControllerComplete;
  Template prefab_Leaf;
  Ref<Sprite> leafPoinContainer;  // its frame takes the leaves; the objects below it are the bedding points
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<Winter_Animals_BearAnimation> script_Winter_Animals_BearAnimation;

  void ShowLeafs();
  void LeafComplete() { OnBearLeafControllerComplete(); }
  void OnBearLeafShowComplete(BearLeaf& leaf);

  const std::vector<Ref<BearLeaf>>& List_Leafs() const { return list_Leafs; }
  const std::vector<Ref<SceneObject>>& List_LeafPosition() const { return list_LeafPosition; }

 private:
  void OnStart() override;
  void OnMouseUp();

  std::vector<Ref<BearLeaf>> list_Leafs;
  std::vector<Ref<SceneObject>> list_LeafPosition;
  bool isComplete = false;
};

}  // namespace pip
