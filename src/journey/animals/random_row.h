#pragma once

#include <vector>

#include "engine/sprite.h"

namespace pip {

// Puts the sprites' objects side by side in a random order, centred `belowCamera` under the camera's centre
// and `rightOfCamera` to its right. Their pivots must be centred across.
void LayOutRandomRow(std::vector<Sprite*> items, float belowCamera, float rightOfCamera = 0);

// One item's way up into the row from `hiddenY`, and back down there.
void RiseIntoRow(SceneObject& item, float hiddenY, float delay, Callback<> onRisen = {});
void SinkOutOfRow(SceneObject& item, float hiddenY, float delay, Callback<> onSunk = {});
// How long either takes, after its delay.
inline constexpr float kRowMoveTime = 0.75f;

}  // namespace pip
