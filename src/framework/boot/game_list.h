#pragma once

namespace pip {

// The worlds in the order of the journey, their number, and the menu.
enum class GAME_LIST { Afrika, Sea, Autumn, Winter, COUNT, MainMenu };

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kLoadingScene = "Loading";

}  // namespace pip
