#pragma once

namespace pip {

// Only the bat pulls the crazy face.
enum class FACE_STATUS { normal, hapy, sad, crazy };

// Everybody blinks after a pause drawn from this range, in seconds.
inline constexpr float kShortestBlinkPause = 2;
inline constexpr float kLongestBlinkPause = 5;

}  // namespace pip
