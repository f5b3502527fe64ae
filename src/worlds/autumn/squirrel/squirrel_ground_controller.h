#pragma once

#include "engine/sprite.h"
#include "worlds/autumn/squirrel/squirrel_ground_fade.h"

namespace pip {

// The dig spot in front of the squirrel. While the shovel digs inside it, the hole grows until it is done.
class SquirrelGroundController : public Component {
 public:
  // The hole is done at this scale.
  static constexpr float kDugScale = 0.5f;

  Ref<Sprite> selfSprite;  // the hole, which grows by its object's scale
  Ref<SquirrelGroundFade> script_SquirrelGroundFade;

  bool IsNeedDig() const { return isNeedDig; }
  void SetIsNeedDig(bool value) { isNeedDig = value; }
  bool IsDug() const;

  bool CheckShovel(const SceneObject& workPoint) const;

 private:
  void OnStep() override;

  bool isNeedDig = false;
};

}  // namespace pip
