#pragma once

#include <vector>

#include "engine/scene.h"
#include "framework/motion/moving_object_controller.h"
#include "worlds/autumn/hedgehog/hedgehog_fur.h"

namespace pip {

// The tufts on the hedgehog's back and the waves in which their microbes come out. The fewer tufts are left,
// the more microbes come out at once.
class HedgehogFurController : public Component {
 public:
  using actionHedgehogFurController = Callback<>;

  actionHedgehogFurController OnMicrobeCleanComplete;  // no tuft is left
  Ref<MovingObjectController> script_MovingObjectController;
  Template prefab_Fur;
  std::vector<Ref<SceneObject>> lightFurPosArr;  // together at most one mark for each microbe type
  std::vector<Ref<SceneObject>> darkFurPosArr;

  const std::vector<Ref<HedgehogFur>>& List_FurShow() const { return list_FurShow; }
  const std::vector<Ref<HedgehogMicrobe>>& List_MicrobeShow() const { return list_MicrobeShow; }
  const std::vector<int>& List_MicrobeType() const { return list_MicrobeType; }

  // The next wave, or the news that the fur is clean.
  void StartGenerate();
  void ShowMicrobe(int count);
  // The tuft of a microbe that has reached the plate bursts and goes.
  void RemoveFur(HedgehogFur* furScript);

 private:
  void OnStart() override;
  void GenerateFur(const std::vector<Ref<SceneObject>>& tmpArr, HedgehogFur::FUR_TYPE furType);

  void OnHedgehogMicrobeShow(HedgehogMicrobe* microbe);
  void OnHedgehogMicrobeHide(HedgehogMicrobe* microbe);

  std::vector<Ref<HedgehogFur>> list_FurShow;
  std::vector<Ref<HedgehogMicrobe>> list_MicrobeShow;
  std::vector<int> list_MicrobeType;
};

}  // namespace pip
