#pragma once

#include "engine/sprite.h"

namespace pip {

// A plaster: it rises into its place from below the view, and sinks away again if it is not needed.
class RabbitPatch : public Component {
 public:
  Ref<Sprite> selfSprite;

  // 1 to 6: its colour.
  void SetColor(int number);
  void Show(float delay);
  void Hide(float delay);

 private:
  void OnStart() override;
  float BelowTheView() const;
};

}  // namespace pip
