#pragma once

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "platform/line_breaks.h"
#include "platform/sdl.h"

namespace pip {

// Draws text with the game's fonts. Each character comes from the first font that has it, and a font is
// opened only when a character asks for it.
class Typesetter {
 public:
  explicit Typesetter(std::filesystem::path resourceFolder);
  ~Typesetter();

  // Never larger than the box, and at least one pixel; the text's middle is the image's.
  Image Draw(const TextLayout& layout);

  // Whether the fonts have every character of the text.
  bool Covers(const std::string& text);

 private:
  struct Face {
    const char* file;
    bool tried = false;
    int size = 0;
    sdl::Owned<TTF_Font, TTF_CloseFont> font = nullptr;
  };
  // A stretch of a line in one font.
  struct Run {
    TTF_Font* font;
    std::string text;
    int width = 0;
    int ascent = 0;  // from the top of its picture to the baseline; an accent can rise above the font's own
  };

  void Begin(const std::u32string& text);
  TTF_Font* Ready(Face& face);
  TTF_Font* FontWith(char32_t character);
  std::vector<Run> Runs(std::u32string_view line);
  int Width(std::u32string_view line);
  std::vector<std::u32string> Wrap(std::u32string_view text, int width);
  Vec2 Extent(const std::vector<std::u32string>& lines);
  // Leaves size_ and unspaced_ as the lines were broken.
  std::vector<std::u32string> Fit(std::u32string_view text, const TextLayout& layout);
  std::vector<std::u32string> FitAt(std::u32string_view text, const TextLayout& layout);
  std::vector<std::u32string> Balance(std::u32string_view text, std::vector<std::u32string> lines);

  std::filesystem::path folder_;
  // The Japanese face serves only Japanese text: Chinese shares most of its characters, in other shapes.
  std::array<Face, 3> faces_{
      {{"Fonts/Comfortaa-Bold.ttf"}, {"Fonts/japanese.ttf"}, {"Fonts/wqy-microhei.ttc"}}};
  static constexpr std::size_t kJapaneseFace = 1;
  bool japanese_ = false;  // whether the text in hand is Japanese
  Unspaced unspaced_ = Unspaced::Anywhere;
  int size_ = 1;  // pixels; what the measuring and drawing calls use
};

}  // namespace pip
