#pragma once

#include "engine/sprite.h"
#include "framework/ui/buttons_main.h"

namespace pip {

// Turns a sprite's object into a button, which is pressed anywhere in the image's frame.
template <std::derived_from<ButtonsMain> Button = ButtonsMain>
Button& MakeButton(Sprite& sprite) {
  SceneObject& object = sprite.Object();
  object.Add<BoxCollider>(Rect::Around(-sprite.PivotOffset() * sprite.Size(), sprite.Size()));
  auto& button = object.Add<Button>();
  button.useTouchBy = touchType::touchTestBy_collider;
  return button;
}

}  // namespace pip
