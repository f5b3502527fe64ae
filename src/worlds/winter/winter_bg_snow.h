#pragma once

#include "engine/component.h"
#include "engine/sprite.h"

namespace pip {

class WinterBgSnowController;

// A spinning flake that falls through the view and starts again above it, in its own column, with a new look.
class WinterBgSnow : public Component {
 public:
  Ref<Sprite> selfSprite;

  const Ref<WinterBgSnowController>& Script_Parent() const { return script_Parent; }
  void SetScript_Parent(const Ref<WinterBgSnowController>& parent) { script_Parent = parent; }

  // In the controller's frame. Setting it also puts the flake there.
  Vec3 StartPos() const { return startPos; }
  void SetStartPos(Vec3 position);

  // Draws its image, size and alpha.
  void Init();
  void Move();

 private:
  void OnStart() override;
  void OnMoveComplete();

  Ref<WinterBgSnowController> script_Parent;
  Vec3 startPos;
};

}  // namespace pip
