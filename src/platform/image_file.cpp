#include "platform/image_file.h"

#include <png.h>
#include <sys/mman.h>

#include <cstdint>
#include <memory>
#include <span>

namespace pip {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkFraming = 12;  // length, type and checksum
// Keeps a garbled header from asking for gigabytes.
constexpr std::uint32_t kLongestSide = 8192;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + at));
}

bool ChunksReachTheEnd(std::string_view bytes) {
  for (std::size_t at = kSignatureSize; at + kChunkFraming <= bytes.size();
       at += kChunkFraming + BigEndian(bytes, at)) {
    if (bytes.substr(at + 4, 4) == "IEND") return true;
  }
  return false;
}

// Faulting an atlas's memory in by small pages can take as long as decoding it.
void AllocateInHugePages(std::vector<std::uint8_t>& pixels, std::size_t size) {
  constexpr std::size_t kHugePage = 2 << 20;
  pixels.reserve(size);
  void* start = pixels.data();
  std::size_t space = size;
  if (std::align(kHugePage, kHugePage, start, space))
    madvise(start, space - space % kHugePage, MADV_HUGEPAGE);
  pixels.resize(size);
}

void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    const unsigned alpha = pixels[at + 3];
    if (alpha == 255) continue;
    for (std::uint8_t& channel : pixels.subspan(at, 3)) channel = (channel * alpha + 127) / 255;
  }
}

}  // namespace

std::optional<Image> MeasurePng(std::string_view bytes) {
  if (!bytes.starts_with(kOpening) || !ChunksReachTheEnd(bytes)) return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, kOpening.size());
  const std::uint32_t height = BigEndian(bytes, kOpening.size() + 4);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

std::optional<Image> DecodePng(std::string_view bytes) {
  std::optional<Image> image = MeasurePng(bytes);
  if (!image) return std::nullopt;

  // libpng frees its own state when it fails and when it finishes.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  AllocateInHugePages(image->pixels, PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) return std::nullopt;
  Premultiply(image->pixels);
  return image;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
  if (image.pixels.empty()) return false;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

}  // namespace pip
