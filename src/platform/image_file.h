#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform.h"

// PNG files. Safe on any thread.
namespace pip {

// None for a file that is garbled, cut short or absurdly large.
std::optional<Image> DecodePng(std::string_view bytes);

// The size alone, without pixels. It checks the file's framing, but not what the chunks hold.
std::optional<Image> MeasurePng(std::string_view bytes);

// The pixels are written as they are, so the image should be opaque.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace pip
