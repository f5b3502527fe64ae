#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pip::pack {

// In the order of cairo's bytes on a little-endian machine.
struct Pixel {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Colours are multiplied by alpha until Straightened() undoes it.
class Pixels {
 public:
  Pixels() = default;
  Pixels(int width, int height)
      : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return data_.empty(); }
  Pixel& At(int x, int y) { return data_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return data_[static_cast<std::size_t>(y) * width_ + x]; }

  // Around all that is not clear; of no size when everything is.
  PixelBox Painted() const;

  // A copy of the box, with its edge pixels repeated outwards by `border`.
  Pixels Cropped(const PixelBox& box, int border) const;

  // Each pixel is the mean of those that it covers.
  Pixels Shrunk(int width, int height) const;
  Pixels Halved() const { return Shrunk(width_ / 2, height_ / 2); }

  // With straight alpha. Clear pixels take the colour of their neighbours, or filtering would mix black
  // into every edge.
  Pixels Straightened() const;

  void Paste(const Pixels& other, int x, int y);
  bool operator==(const Pixels&) const = default;
  void SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> data_;
};

}  // namespace pip::pack
