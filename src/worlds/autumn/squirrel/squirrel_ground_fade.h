#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace pip {

// The ring that marks where to dig. It blinks until the hole is done, and then stays.
class SquirrelGroundFade : public Component {
 public:
  Ref<Sprite> selfSprite;

  void FadeStop();

 private:
  void OnStart() override;
  void GroundShow() { ColorSet(1, 0, 1, &SquirrelGroundFade::FadeOut); }
  void FadeOut() { ColorSet(0.5f, 1, 0.5f, &SquirrelGroundFade::FadeIn); }
  void FadeIn() { ColorSet(0.5f, 0.5f, 1, &SquirrelGroundFade::FadeOut); }
  void ColorSet(float time, float from, float to, void (SquirrelGroundFade::*then)());
  void SetAlpha(float alpha) { selfSprite->colour = Colour::White(alpha); }
};

}  // namespace pip
