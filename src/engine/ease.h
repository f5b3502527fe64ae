#pragma once

#include <algorithm>

namespace pip {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutElastic,
};

// How far along an eased movement is when t, from 0 to 1, of its time has passed. Exact at both ends.
float Eased(Ease ease, float t);

// Evenly from 0 up to 1 and down again, as t goes from 0 to 1.
constexpr float ThereAndBack(float t) { return 2 * std::min(t, 1 - t); }

}  // namespace pip
