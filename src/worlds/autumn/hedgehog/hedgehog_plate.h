#pragma once

#include <vector>

#include "engine/skeleton.h"
#include "worlds/autumn/hedgehog/hedgehog_microbe.h"

namespace pip {

// The plate on which the caught microbes are collected. It rises at the bottom of the view, left of the
// hedgehog, and has a spot for each microbe.
class HedgehogPlate : public Component {
 public:
  using actionHedgehogPlate = Callback<>;

  actionHedgehogPlate OnShowHedgehogPlate;  // it has risen
  actionHedgehogPlate OnHideHedgehogPlate;  // it has slid away
  Ref<Sprite> selfSprite;
  std::vector<Ref<SceneObject>> list_MicrobePosition;  // at distinct places, at least one for each tuft
  std::vector<Ref<HedgehogMicrobe>> list_AddedMicrobe;

  // Rises between the view's left edge and the hedgehog.
  void Show(const Skeleton& hedgehogAnim);
  void Hide();
  // False for a microbe that is not over the plate; otherwise it takes the nearest free spot.
  bool AddMicrobe(HedgehogMicrobe& objScript);
  // Whether a microbe other than the one that asks lies there.
  bool IsMicrobeInPositionExist(Vec3 position, const HedgehogMicrobe& asking) const;

 private:
  void OnStart() override;
  void OnShowComplete();
  void OnHideComplete();
  // Its y below the view, and where it stands in the view.
  float OutOfView() const;
  float InView() const;
};

}  // namespace pip
