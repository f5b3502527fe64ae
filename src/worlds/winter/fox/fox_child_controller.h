#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/winter/fox/fox_controller.h"

namespace pip {

// The fox's first task. Wave after wave, little ones rise from the holes of her hill, one of them her cub;
// the child hands her cubs over until she has enough.
class FoxChildController : public Component {
 public:
  using actionFoxChildController = Callback<>;

  static constexpr int MAX_CHILD_COUNT = 5;

  // A template of a little one, and whether it is her cub.
  struct ChildPrefab {
    Template build;
    bool isFox = false;
  };

  actionFoxChildController OnFoxChildControllerComplete;
  Ref<MovingObjectController> script_MovingObjectController;
  Ref<FoxController> script_FoxController;
  std::vector<ChildPrefab> list_ChildPrefab;
  // Free while active.
  std::vector<Ref<SceneObject>> list_PointsToShow;

  void StartGeneration();
  const std::vector<Ref<FoxChild>>& List_Childs() const { return list_Childs; }
  int FoxChildCatch() const { return foxChildCatch; }
  // How many little ones a wave brings, after so many cubs.
  static int WaveSize(int caught);

 private:
  void OnStart() override;
  Winter_Animals_FoxAnimation& Fox() const {
    return *script_FoxController->script_Winter_Animals_FoxAnimation;
  }
  static ChildPrefab GetRandomChild(std::vector<ChildPrefab>& prefabs, bool isFox);
  SceneObject& GetRandomPointPos();
  void OnMouseDown();
  void OnMouseUp();
  void OnFoxChildHideComplete(FoxChild& child);

  std::vector<Ref<FoxChild>> list_Childs;
  int foxChildCatch = 0;
};

}  // namespace pip
