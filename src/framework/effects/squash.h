#pragma once

#include "engine/tween.h"

namespace pip {

// A squash makes a thing wobble like jelly: its width and its height swing against each other between two
// scales. This is one swing of one of them; `options.onComplete` starts the swing back.
inline void SquashSwing(SceneObject& object, bool up, float low, float high, Callback<float> onScale,
                        tween::Options options) {
  tween::Value(object, up ? low : high, up ? high : low, up ? Ease::InSine : Ease::OutSine,
               std::move(onScale), std::move(options));
}

}  // namespace pip
