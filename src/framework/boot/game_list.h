#pragma once

namespace pip {

// The worlds in the order of the journey, their number, and the menu.
enum class GAME_LIST { Afrika, Sea, Autumn, Winter, COUNT, MainMenu };

inline constexpr GAME_LIST kWorlds[] = {GAME_LIST::Afrika, GAME_LIST::Sea, GAME_LIST::Autumn,
                                        GAME_LIST::Winter};

// The journey goes round: after the last world comes the first.
constexpr GAME_LIST WorldAfter(GAME_LIST world) {
  return world < GAME_LIST::Winter ? static_cast<GAME_LIST>(static_cast<int>(world) + 1) : GAME_LIST::Afrika;
}

inline constexpr const char* kFirstScene = "First";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kLoadingScene = "Loading";

}  // namespace pip
