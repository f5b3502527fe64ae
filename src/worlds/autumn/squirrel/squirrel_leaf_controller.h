#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/autumn/squirrel/squirrel_object.h"

namespace pip {

// The squirrel's patch of forest floor: leaves lie over the things he keeps and the rubbish. The child lifts
// leaves off in piles, carries the things to the basket or the bucket, and at last rakes the leaves away.
class SquirrelLeafController : public Component {
 public:
  using OBJECT_TYPE = SquirrelObject::OBJECT_TYPE;
  using actionSquirrelObjectCheck = std::function<bool(SquirrelObject&)>;

  static constexpr float ZORDER_START = -5.0f;
  static constexpr float ZORDER_BEETWEN = -0.001f;
  static constexpr int kLeaves = 50;
  // A dropped pile comes down no lower than this above the view's bottom, where a finger can reach it.
  static constexpr float kLowestLanding = 75;

  // Asked when a kept thing or rubbish is let go: true when a container has taken it.
  actionSquirrelObjectCheck OnSquirrelObjectCheck;
  Template prefab_Leaf;
  Ref<SceneObject> cameraPositionPoint;
  Ref<MovingObjectController> script_MovingObjectController;
  float UP_LEAF_BORDER = -100;  // the top of the band where pieces lie, from the camera point

  // Every piece still on the floor, in the order made.
  const std::vector<Ref<SquirrelObject>>& List_Leafs() const { return list_Leafs; }
  // Whether any piece is left, of those that still exist.
  bool HasLeafs() const;
  int ItemsCount() const { return itemsCount; }

  // The rake sweeps round that point.
  void LeafClean(const SceneObject& rakePoint);
  // Lets go of whatever the child holds, as a release would, and takes every piece off the drag list.
  void EndSorting();

  bool CheckLeafDown(SceneObject* held);
  bool CheckLeafUp(SceneObject* released);
  Vec3 GetPostion(OBJECT_TYPE type);
  void GenerateObjects(OBJECT_TYPE type, int count);
  Vec3 GetFallPostion(const SquirrelObject& piece);
  float GetLeafZOrder(const SquirrelObject& piece);

 private:
  void OnStart() override;
  void OnMouseDown() { CheckLeafDown(script_MovingObjectController->GetMoveObject()); }
  void OnMouseUp();
  Vec3 OnMovePosition(Vec3 proposed);
  void PutDown(SquirrelObject& held);
  Vec2 Centre() const { return cameraPositionPoint->Position().xy(); }

  std::vector<Ref<SquirrelObject>> list_Leafs;
  int itemsCount = 0;
};

}  // namespace pip
