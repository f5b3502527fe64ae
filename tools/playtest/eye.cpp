#include "playtest/eye.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/atlas.h"
#include "paths/paths.h"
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
  static std::map<std::string, Image> decoded;
  if (const auto found = decoded.find(atlas); found != decoded.end()) return found->second;
  const auto file = BuiltResources() / "Images/Atlas" / (atlas + ".png");
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::optional<Image> image = DecodePng(bytes.str());
  if (!image) throw Stuck("cannot read " + file.string());
  return decoded.emplace(atlas, std::move(*image)).first->second;
}

// Shades are counted in bins of kLevels to a channel.
int Bin(const std::uint8_t* rgb) {
  int bin = 0;
  for (int channel = 0; channel < 3; ++channel) bin = bin * kLevels + rgb[channel] * kLevels / 256;
  return bin;
}

float BinMiddle(int bin, int channel) {
  for (int later = channel; later < 2; ++later) bin /= kLevels;
  return (static_cast<float>(bin % kLevels) + 0.5f) / kLevels;
}

// Calls look with each opaque pixel of the sprite's image, as red, green and blue.
void LookAtPixels(const Sprite& sprite, const std::function<void(const std::uint8_t*)>& look) {
  if (!sprite.material || !sprite.material->mainTexture) throw Stuck(sprite.ImageName() + " is not drawn");
  const std::string& atlas = sprite.material->mainTexture->name;
  const AtlasImage* picture = Atlas::Get(atlas).Find(sprite.ImageName());
  if (!picture) throw Stuck(atlas + " has no " + sprite.ImageName());
  const Image& pixels = AtlasPixels(atlas);
  const int left = static_cast<int>(picture->uv.x * pixels.width);
  const int top = static_cast<int>(picture->uv.y * pixels.height);
  const int right = static_cast<int>((picture->uv.x + picture->uv.width) * pixels.width);
  const int bottom = static_cast<int>((picture->uv.y + picture->uv.height) * pixels.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint8_t* rgba = &pixels.pixels[4 * (static_cast<std::size_t>(y) * pixels.width + x)];
      if (rgba[3] >= kOpaque) look(rgba);
    }
  }
}

}  // namespace

Colour MainColour(const Sprite& sprite) {
  std::map<int, int> counts;
  LookAtPixels(sprite, [&](const std::uint8_t* rgb) {
    const auto [least, most] = std::minmax({rgb[0], rgb[1], rgb[2]});
    if (most - least >= kLeastChroma) ++counts[Bin(rgb)];
  });
  if (counts.empty()) throw Stuck(sprite.ImageName() + " shows no colour");
  const int commonest = std::ranges::max_element(counts, {}, &std::pair<const int, int>::second)->first;
  return {BinMiddle(commonest, 0), BinMiddle(commonest, 1), BinMiddle(commonest, 2), 1};
}

float ShareOf(const Sprite& sprite, Colour colour) {
  int all = 0;
  int alike = 0;
  LookAtPixels(sprite, [&](const std::uint8_t* rgb) {
    ++all;
    const Colour seen{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
    alike += ColourDistance(seen, colour) < kAlike;
  });
  return all == 0 ? 0 : static_cast<float>(alike) / static_cast<float>(all);
}

float ColourDistance(Colour a, Colour b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace pip::playtest
