#pragma once

#include "engine/sprite.h"

namespace pip {

// A coloured filling on offer. It rises into view, and goes into a drilled hole when it is tapped, or sinks
// out of view again when none is needed any more.
class WolfFilling : public Component {
 public:
  static constexpr float kInTheHole = 0.55f;  // its scale there

  Ref<Sprite> selfSprite;

  // From 1 to 6.
  void SetColor(int col);
  // Rises from just below the view to where it stands now.
  void Show(float delay);
  // Sinks below the view and is destroyed. Whatever else moved it stops first.
  void Hide(float delay);
  // Shrinks away and grows again in the hole.
  void Add(SceneObject& trPos);

 private:
  float BelowTheView() const;
  void OnHideComplete() { Object().Destroy(); }
  void OnAddComplete(Ref<SceneObject> trPos);
};

}  // namespace pip
