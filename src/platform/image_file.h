#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform.h"

// PNG files. Safe on any thread.
namespace pip {

// None for a file that is garbled, cut short or absurdly large.
std::optional<Image> DecodePng(std::string_view bytes);

// The same, a band of rows at a time, so that the whole image need never be in memory: `sized` learns the
// size first, and `band` then takes the rows, top first, as an image as wide as the whole. Either stops the
// decode by giving false. False for a file that DecodePng refuses, and for a stopped decode.
bool DecodePngInBands(std::string_view bytes, const std::function<bool(int width, int height)>& sized,
                      const std::function<bool(Image rows)>& band);

// The size alone, without pixels. It checks the file's framing, but not what the chunks hold.
std::optional<Image> MeasurePng(std::string_view bytes);

// The pixels are written as they are, so the image should be opaque.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace pip
