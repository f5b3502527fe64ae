#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace pip {

// The atlas of the title card, which is the first picture, decoded before the engine runs: of all that the
// first frame needs, it takes the longest, and it can be done while the window opens.
struct TitleCardAtlas {
  std::string path;  // the resource, as the texture registry names it
  bool forTallScreen = false;
  std::optional<Image> image;  // none when it is missing or garbled
};

// Reads and decodes it on the calling thread, in the variant that a screen of that kind shows.
TitleCardAtlas DecodeTitleCardAtlas(const std::filesystem::path& resources, bool tallScreen,
                                    const std::function<std::optional<Image>(std::string_view)>& decode);

// Registers every scene with the running engine and asks for the first. A title card decoded for a screen of
// the engine's kind goes into the texture registry, where the first scene finds it.
void StartGame(TitleCardAtlas titleCard = {});

}  // namespace pip
