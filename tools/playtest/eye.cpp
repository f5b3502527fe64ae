/*
 * Judges sprites by their pixels, read from the decoded atlas rather than from the screen.
 * PictureOf finds the box of an image through the texture of the renderer that draws it, and the
 * public functions scan that box for a main colour, the share of a colour, or equality. Decoded
 * atlases stay in memory, so only the first look at each one pays for decoding. What cannot be
 * read or found is reported by throwing Stuck.
 */
#include "playtest/eye.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "engine/atlas.h"
#include "engine/resources.h"
#include "platform/image_file.h"
#include "playtest/session.h"

namespace pip::playtest {
namespace {

constexpr int kOpaque = 250;      // of 255
constexpr int kLeastChroma = 60;  // the largest channel less the smallest; cream and ink have less
constexpr int kLevels = 32;       // shades told apart on each channel
constexpr float kAlike = 0.08f;   // two shades that the filtering of an atlas may make of one colour

// Each atlas is decoded once in a run.
const Image& AtlasPixels(const std::string& atlas) {
  // Adding to a std::map leaves references to its other entries valid, so a Picture of one atlas
  // outlives the decoding of another.
  static std::map<std::string, Image> decoded;
  if (const auto found = decoded.find(atlas); found != decoded.end()) return found->second;
  // From the game's own resource folder, which --resources may have changed.
  const std::string file = "Images/Atlas/" + atlas;
  const std::shared_ptr<Resource> bytes = resources::Load(file);
  std::optional<Image> image = bytes ? DecodePng(bytes->bytes) : std::nullopt;
  if (!image) throw Stuck("cannot read " + file);
  return decoded.emplace(atlas, std::move(*image)).first->second;
}

// Shades are counted in bins of kLevels to a channel.
int Bin(const std::uint8_t* rgb) {
  int bin = 0;
  // The shades become digits in base 32. Red 255, green 128 and blue 0 give 31, 16 and 0, and so
  // 31 * 1024 + 16 * 32 + 0 = 32256.
  for (int channel = 0; channel < 3; ++channel) bin = bin * kLevels + rgb[channel] * kLevels / 256;
  return bin;
}

float BinMiddle(int bin, int channel) {
  // Drops the digits of the later channels. For bin 32256 green is 1008 % 32 = 16, and its middle
  // is 16.5 / 32, about 0.516.
  for (int later = channel; later < 2; ++later) bin /= kLevels;
  return (static_cast<float>(bin % kLevels) + 0.5f) / kLevels;
}

// The pixels of one image, as a box of the decoded atlas.
struct Picture {
  const Image& pixels;
  int left, top, right, bottom;

  const std::uint8_t* At(int x, int y) const {
    return &pixels.pixels[4 * (static_cast<std::size_t>(top + y) * pixels.width + left + x)];
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

Picture PictureOf(const Renderer& drawnWith, const std::string& image) {
  if (!drawnWith.material || !drawnWith.material->mainTexture) throw Stuck(image + " is not drawn");
  const std::string& atlas = drawnWith.material->mainTexture->name;
  const AtlasImage* picture = Atlas::Get(atlas).Find(image);
  if (!picture) throw Stuck(atlas + " has no " + image);
  const Image& pixels = AtlasPixels(atlas);
  return {pixels, static_cast<int>(picture->uv.x * pixels.width),
          static_cast<int>(picture->uv.y * pixels.height),
          static_cast<int>((picture->uv.x + picture->uv.width) * pixels.width),
          static_cast<int>((picture->uv.y + picture->uv.height) * pixels.height)};
}

}  // namespace

Colour MainColour(const Sprite& sprite) { return MainColour(sprite, sprite.ImageName()); }

Colour MainColour(const Renderer& drawnWith, const std::string& image) {
  const Picture picture = PictureOf(drawnWith, image);
  std::map<int, int> counts;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* rgba = picture.At(x, y);
      if (rgba[3] < kOpaque) continue;
      const auto [least, most] = std::minmax({rgba[0], rgba[1], rgba[2]});
      // A shade of 200, 150, 100 differs by 100 and counts, while 240, 225, 190 differs by 50 and
      // is passed over.
      if (most - least < kLeastChroma) continue;
      ++counts[Bin(rgba)];
    }
  }
  if (counts.empty()) throw Stuck(image + " shows no colour");
  // The map is ordered by bin, so on a tie the lowest bin wins.
  const int commonest = std::ranges::max_element(counts, {}, &std::pair<const int, int>::second)->first;
  return {BinMiddle(commonest, 0), BinMiddle(commonest, 1), BinMiddle(commonest, 2), 1};
}

float ShareOf(const Sprite& sprite, Colour colour) {
  const Picture picture = PictureOf(sprite, sprite.ImageName());
  int all = 0;
  int alike = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* rgba = picture.At(x, y);
      if (rgba[3] < kOpaque) continue;
      // Cream and ink count here, unlike in MainColour, so 300 alike among 1200 opaque pixels make
      // 0.25.
      ++all;
      const Colour seen{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, 1};
      alike += ColourDistance(seen, colour) < kAlike;
    }
  }
  return all == 0 ? 0 : static_cast<float>(alike) / static_cast<float>(all);
}

bool LookAlike(const Renderer& aDrawnWith, const std::string& a, const Renderer& bDrawnWith,
               const std::string& b) {
  const Picture one = PictureOf(aDrawnWith, a);
  const Picture other = PictureOf(bDrawnWith, b);
  // Equal sizes also keep the comparison below within the rows of the second picture.
  if (one.Width() != other.Width() || one.Height() != other.Height()) return false;
  for (int y = 0; y < one.Height(); ++y) {
    if (!std::equal(one.At(0, y), one.At(one.Width(), y), other.At(0, y))) return false;
  }
  return true;
}

// Alpha plays no part. Channels run from 0 to 1, so a difference of 0.05 on one channel is within
// kAlike, but on all three it makes about 0.087 and is not.
float ColourDistance(Colour a, Colour b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace pip::playtest
