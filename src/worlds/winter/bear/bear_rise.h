#pragma once

#include "engine/sprite.h"

namespace pip {

// Switches the sprite on and brings its object up from just below the view to where it stands now, after the
// delay; then calls back.
void RiseIntoPlace(Sprite& sprite, float delay, Callback<> onRisen);

}  // namespace pip
