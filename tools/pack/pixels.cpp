/*
 * Measures, crops, scales and saves images held as rows of four-byte pixels. Cropping, shrinking
 * and straightening each build a new image and leave their source as it was, while Paste writes
 * into its own. Shrinking and straightening both rest on Total, which sums the channels of a
 * rectangle, and on Ratio, which turns a sum back into a byte.
 */
#include "pack/pixels.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "pack/fault.h"

namespace pip::pack {
namespace {

static_assert(std::endian::native == std::endian::little, "Pixel follows cairo's byte order");

struct Sum {
  unsigned b = 0;
  unsigned g = 0;
  unsigned r = 0;
  unsigned a = 0;
};

// Over the columns [left, right) of the rows [top, bottom).
inline Sum Total(const Pixels& pixels, int left, int top, int right, int bottom) {
  Sum sum;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel& pixel = pixels.At(x, y);
      sum = {sum.b + pixel.b, sum.g + pixel.g, sum.r + pixel.r, sum.a + pixel.a};
    }
  }
  return sum;
}

// Rounds to the nearest: 5 over 2 gives (5 + 1) / 2 = 3. `whole` must not be zero, so callers
// first skip areas without alpha.
std::uint8_t Ratio(unsigned amount, unsigned whole) {
  return static_cast<std::uint8_t>(std::min(255u, (amount + whole / 2) / whole));
}

}  // namespace

PixelBox Pixels::Painted() const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    int first = 0, end = width_;
    while (first < end && At(first, y).a == 0) ++first;
    // Past this line the row has a painted pixel, so the scan from the right needs no bound of its
    // own.
    if (first == end) continue;
    while (At(end - 1, y).a == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return right > 0 ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

Pixels Pixels::Cropped(const PixelBox& box, int border) const {
  Pixels result(box.width + 2 * border, box.height + 2 * border);
  for (int y = 0; y < result.height_; ++y) {
    // Clamping repeats the edges: with a border of 2 and a box 3 wide, the columns read are 0, 0,
    // 0, 1, 2, 2, 2.
    const int row = box.y + std::clamp(y - border, 0, box.height - 1);
    for (int x = 0; x < result.width_; ++x) {
      result.At(x, y) = At(box.x + std::clamp(x - border, 0, box.width - 1), row);
    }
  }
  return result;
}

Pixels Pixels::Shrunk(int width, int height) const {
  Pixels result(width, height);
  for (int y = 0; y < height; ++y) {
    // Neighbouring areas share their bounds, so each source pixel counts once even when the sizes
    // do not divide: 5 rows shrunk to 2 give [0, 2) and [2, 5).
    const int top = y * height_ / height, bottom = (y + 1) * height_ / height;
    for (int x = 0, left = 0; x < width; ++x) {
      const int right = (x + 1) * width_ / width;
      const Sum sum = Total(*this, left, top, right, bottom);
      const unsigned count = (right - left) * (bottom - top);
      left = right;
      if (sum.a == 0) continue;
      result.At(x, y) = {Ratio(sum.b, count), Ratio(sum.g, count), Ratio(sum.r, count), Ratio(sum.a, count)};
    }
  }
  return result;
}

Pixels Pixels::Straightened() const {
  Pixels result = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t alpha = At(x, y).a;
      if (alpha == 255) continue;
      const int reach = alpha == 0 ? 1 : 0;
      // Sums come from the untouched source, not from `result`, so filled-in colours do not spread
      // further. A half-clear pixel with b = 64 and a = 128 gets b = 128.
      const Sum sum = Total(*this, std::max(x - reach, 0), std::max(y - reach, 0),
                            std::min(x + reach + 1, width_), std::min(y + reach + 1, height_));
      if (sum.a == 0) continue;
      result.At(x, y) = {Ratio(sum.b * 255, sum.a), Ratio(sum.g * 255, sum.a), Ratio(sum.r * 255, sum.a),
                         alpha};
    }
  }
  return result;
}

void Pixels::Paste(const Pixels& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) std::copy_n(&other.At(0, row), other.width_, &At(x, y + row));
}

void Pixels::SavePng(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, data_.data(), 0, nullptr)) {
    throw Fault(file.string(), image.message);
  }
}

}  // namespace pip::pack
