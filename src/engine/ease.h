#pragma once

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

}  // namespace pip
