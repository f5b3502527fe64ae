#pragma once

#include <string_view>

// The tags and messages by which the objects of a level know each other.
namespace pip {

inline constexpr const char* kBatTag = "Bat";
inline constexpr const char* kStarsCloudTag = "StarsCloud";

namespace message {

// To the met animal or star cloud; a cloud gets no start sound.
inline constexpr std::string_view kPlayStartSound = "PlayStartSound";
inline constexpr std::string_view kStartGame = "StartGame";
inline constexpr std::string_view kSkipGame = "SkipGame";
// From its game to its listener.
inline constexpr std::string_view kLevelComplete = "LevelComplete";
// From the touch router to what was tapped.
inline constexpr std::string_view kOnLevelTouch = "OnLevelTouch";

}  // namespace message

}  // namespace pip
