/*
 * Turns a string into an image of white text that fits a box. Draw decodes the text, lets Fit
 * choose a letter size and line breaks, then stamps the runs of each line onto a blank image.
 * Measuring and drawing both go through Runs, so they agree on fonts and widths. The members
 * japanese_, unspaced_ and size_ carry state between the calls: Begin has to come before any font
 * is looked up, and Fit before the drawing, which uses the size that Fit leaves behind.
 */
#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/line_breaks.h"

namespace pip {
namespace {

// In letter sizes. The baseline leaves room for accented capitals, and puts small letters near the middle.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.0f;
constexpr float kShrinkStep = 0.95f;
// Chinese and Japanese break best after a phrase; it is worth letters this much smaller.
constexpr float kLeastSizeForPhrases = 0.85f;

std::u32string FromUtf8(const std::string& text) {
  // The extra byte converts the closing null too, which is where the returned string finds its
  // end. A failed conversion gives an empty text.
  const sdl::Owned<char, SDL_free> wide(SDL_iconv_string("UTF-32LE", "UTF-8", text.c_str(), text.size() + 1));
  return wide ? reinterpret_cast<const char32_t*>(wide.get()) : U"";
}

void AppendUtf8(std::string& text, char32_t c) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the bytes after the lead byte. U+20AC passes two of the tests, so it gets lead 0xE0 |
  // 0x2 and two followers of six bits each: E2 82 AC.
  const int followers = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
  text += static_cast<char>(kLeads[followers] | c >> 6 * followers);
  for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

// Japanese is written with kana, which Chinese never uses.
bool HasKana(std::u32string_view text) {
  // The middle dot U+30FB lies inside the range but also occurs in Chinese, so it proves nothing.
  // A text of kanji alone counts as not Japanese.
  return std::ranges::any_of(text, [](char32_t c) { return c >= 0x3041 && c <= 0x30FF && c != 0x30FB; });
}

// Lays the glyphs' coverage on the image as premultiplied white.
void Stamp(const SDL_Surface& glyphs, int left, int top, Image& image) {
  // Clips the glyphs to the image, as left and top may be negative: with top at -3 the first row
  // taken is 3, which lands on image row 0.
  for (int y = std::max(0, -top); y < std::min(glyphs.h, image.height - top); ++y) {
    const auto* row = static_cast<const Uint32*>(glyphs.pixels) + y * glyphs.pitch / 4;
    for (int x = std::max(0, -left); x < std::min(glyphs.w, image.width - left); ++x) {
      std::uint8_t* pixel = &image.pixels[4 * ((top + y) * image.width + left + x)];
      // The top byte is the glyph's alpha. Taking the larger value keeps what a neighbouring run
      // or line has already put there when their pictures overlap.
      std::fill_n(pixel, 4, std::max<std::uint8_t>(pixel[3], row[x] >> 24));
    }
  }
}

// An even side keeps texels on pixels when the label is centred on a pixel's corner.
int ImageSide(float needed, float room) {
  // A need of 101 gives 51 * 2 + 2 = 104. The room has the last word, so a side cut down to it can
  // be odd.
  return std::max(1, std::min(static_cast<int>(std::ceil(needed / 2)) * 2 + 2, static_cast<int>(room)));
}

}  // namespace

Typesetter::Typesetter(std::filesystem::path resourceFolder) : folder_(std::move(resourceFolder)) {
  TTF_Init();
}

Typesetter::~Typesetter() {
  // The fonts have to be closed while the library is still running; left to the member's own
  // destruction, they would close after TTF_Quit.
  for (Face& face : faces_) face.font.reset();
  TTF_Quit();
}

Image Typesetter::Draw(const TextLayout& layout) {
  const std::u32string text = FromUtf8(layout.text);
  Begin(text);
  const std::vector<std::u32string> lines = Fit(text, layout);
  const Vec2 extent = Extent(lines);
  Image image{ImageSide(extent.x, layout.box.x), ImageSide(extent.y, layout.box.y), {}};
  image.pixels.resize(std::size_t{4} * image.width * image.height);

  // Centres the block of lines in the image. Two lines at size 40 are 104 high in an image of 106,
  // so the baselines fall at about 41 and 93.
  float baseline = (image.height - extent.y) / 2 + kBaseline * size_;
  for (const std::u32string& line : lines) {
    int left = (image.width - Width(line)) / 2;
    for (const Run& run : Runs(line)) {
      const sdl::Surface glyphs(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}));
      if (glyphs) Stamp(*glyphs, left, std::lround(baseline) - run.ascent, image);
      // A run that yields no picture still takes up its width, so the rest of the line stays where
      // Width placed it.
      left += run.width;
    }
    baseline += kLineHeight * size_;
  }
  return image;
}

bool Typesetter::Covers(const std::string& text) {
  const std::u32string wide = FromUtf8(text);
  Begin(wide);
  // A newline needs no glyph, because it only breaks the line.
  return std::ranges::all_of(wide, [this](char32_t c) { return c == U'\n' || FontWith(c); });
}

void Typesetter::Begin(const std::u32string& text) { japanese_ = HasKana(text); }

TTF_Font* Typesetter::Ready(Face& face) {
  // Marked before opening, so a font that fails is reported once and not tried again. From then on
  // the face returns null and FontWith passes on to the next.
  if (!face.tried) {
    face.tried = true;
    face.size = size_;
    face.font.reset(TTF_OpenFont((folder_ / face.file).c_str(), size_));
    if (!face.font) LogError(std::string(face.file) + " is missing or garbled");
    if (face.font) TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
  }
  // A change of size_ reaches a font only when that font is next asked for, so callers should
  // fetch it through here and not keep it across sizes.
  if (face.font && face.size != size_) TTF_SetFontSize(face.font.get(), face.size = size_);
  return face.font.get();
}

TTF_Font* Typesetter::FontWith(char32_t character) {
  for (Face& face : faces_) {
    // Without this, a character that both faces have would always come from the Japanese one, as
    // it stands earlier in the list.
    if (&face == &faces_[kJapaneseFace] && !japanese_) continue;
    TTF_Font* font = Ready(face);
    if (font && TTF_GlyphIsProvided32(font, character)) return font;
  }
  return nullptr;
}

std::vector<Typesetter::Run> Typesetter::Runs(std::u32string_view line) {
  std::vector<Run> runs;
  for (const char32_t character : line) {
    TTF_Font* font = FontWith(character);
    // A character that no font has is dropped here, so it is neither measured nor drawn, and does
    // not split the run around it.
    if (!font) continue;
    if (runs.empty() || runs.back().font != font) runs.push_back({font, "", 0, TTF_FontAscent(font)});
    Run& run = runs.back();
    AppendUtf8(run.text, character);
    int top = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
    run.ascent = std::max(run.ascent, top);
  }
  // Each run is measured whole, just as Draw renders it, and not as a sum of its characters.
  for (Run& run : runs) TTF_SizeUTF8(run.font, run.text.c_str(), &run.width, nullptr);
  return runs;
}

int Typesetter::Width(std::u32string_view line) {
  int width = 0;
  for (const Run& run : Runs(line)) width += run.width;
  return width;
}

std::vector<std::u32string> Typesetter::Wrap(std::u32string_view text, int width) {
  return BreakLines(
      text, [&](std::u32string_view line) { return Width(line) <= width; }, unspaced_);
}

Vec2 Typesetter::Extent(const std::vector<std::u32string>& lines) {
  int widest = 0;
  for (const std::u32string& line : lines) widest = std::max(widest, Width(line));
  return {static_cast<float>(widest), kLineHeight * size_ * lines.size()};
}

std::vector<std::u32string> Typesetter::Fit(std::u32string_view text, const TextLayout& layout) {
  // Breaking anywhere gives the size to compare with. Text with unspaced script is then tried with
  // breaks after phrases: if the first size was 40, phrases at 35 are kept, but at 33 the first
  // lines win.
  unspaced_ = Unspaced::Anywhere;
  std::vector<std::u32string> lines = FitAt(text, layout);
  if (!HasUnspaced(text)) return lines;
  const int anywhere = size_;
  unspaced_ = Unspaced::AfterPhrases;
  std::vector<std::u32string> phrases = FitAt(text, layout);
  if (size_ >= kLeastSizeForPhrases * anywhere) return phrases;
  // Both members were changed by the second try and must match the lines returned, since Draw
  // measures and renders with them.
  unspaced_ = Unspaced::Anywhere;
  size_ = anywhere;
  return lines;
}

// Leaves size_ at the size that the lines were broken for.
std::vector<std::u32string> Typesetter::FitAt(std::u32string_view text, const TextLayout& layout) {
  // Rounds the wanted size, but starts no higher than one line allows: for size 48 in a box 60
  // high, 60 / 1.3 gives 46.
  size_ = std::max(1, static_cast<int>(std::min(layout.size + 0.5f, layout.box.y / kLineHeight)));
  // Truncation makes each step at least one pixel, as 46 goes to 43 and 2 to 1, so the loop ends.
  // At size 1 the lines are returned even if they do not fit; the image is still held to the box
  // and Stamp clips the rest.
  for (;; size_ = static_cast<int>(size_ * kShrinkStep)) {
    std::vector<std::u32string> lines = Wrap(text, static_cast<int>(layout.box.x));
    const Vec2 extent = Extent(lines);
    if (size_ == 1 || (extent.x <= layout.box.x && extent.y <= layout.box.y)) return Balance(text, lines);
  }
}

// Narrows the text for as long as that takes no further line, so that no word is left alone on the last.
std::vector<std::u32string> Typesetter::Balance(std::u32string_view text, std::vector<std::u32string> lines) {
  while (lines.size() > 1) {
    const float width = Extent(lines).x;
    std::vector<std::u32string> narrower = Wrap(text, static_cast<int>(width) - 1);
    // The second test ensures progress: a word that cannot be broken may come back as wide as
    // before, and the loop would then repeat for ever.
    if (narrower.size() > lines.size() || Extent(narrower).x >= width) break;
    lines = std::move(narrower);
  }
  return lines;
}

}  // namespace pip
