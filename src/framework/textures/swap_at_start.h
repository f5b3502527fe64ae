#pragma once

#include "framework/textures/sprite_textures_controller.h"

namespace pip {

// Gives its object, and the active ones below it, their atlases: for pictures without a component of their
// own to do that. Unlike a SpriteTexturesController it logs nothing.
class SwapAtStart : public Component {
 private:
  void OnStart() override { SpriteTexturesController::ChangeTexturesAllChild(Object()); }
};

}  // namespace pip
