#pragma once

#include "framework/textures/sprite_textures_controller.h"

namespace pip {

// Gives the whole scene its atlases. The Loading scene releases them all at its creation, so this cannot come
// any earlier.
class SwapAtStart : public Component {
 private:
  void OnStart() override { SpriteTexturesController::ChangeAllTexturesInScene(); }
};

}  // namespace pip
