#pragma once

#include <string_view>

namespace pip {

// The atlas that the title card's drawing is painted from.
inline constexpr std::string_view kTitleCardAtlas = "TitleCard";

// The title card. It also makes the audio controller, which stays for the whole run.
void BuildFirstScene();

}  // namespace pip
