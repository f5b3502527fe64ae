#include "platform/image_file.h"

#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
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
constexpr int kBytesPerPixel = 4;
// What a band of rows holds at most, unless one row is longer.
constexpr std::size_t kBandBytes = 64 << 10;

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

// Reads a PNG file's rows from memory, in order, as straight red, green, blue and alpha bytes. libpng meets a
// fault by jumping back into whichever call met it, so each call that may meet one marks its own place, and
// holds nothing there that would need to be destroyed.
class PngReader {
 public:
  explicit PngReader(std::string_view bytes) : bytes_(bytes) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // The size, without pixels; none for a garbled file.
  std::optional<Image> Open() {
    std::optional<Image> size = MeasurePng(bytes_);
    return size && info_ && ReadInfo() ? size : std::nullopt;
  }
  bool Interlaced() const { return passes_ > 1; }
  // The next rows, of a file that is not interlaced.
  bool Read(std::uint8_t* into, int rows) {
    std::vector<png_bytep> starts(rows);
    for (int row = 0; row < rows; ++row) starts[row] = into + row * rowBytes_;
    return ReadRows(starts.data(), rows);
  }
  // All the rows, in every pass, and the rest of the file.
  bool ReadAll(std::uint8_t* into) {
    std::vector<png_bytep> starts(rowsLeft_);
    for (std::size_t row = 0; row < starts.size(); ++row) starts[row] = into + row * rowBytes_;
    for (int pass = 0; pass < passes_; ++pass) {
      if (!ReadRows(starts.data(), static_cast<int>(starts.size()))) return false;
    }
    rowsLeft_ = 0;
    return Finish();
  }
  // Checks what follows the last row.
  bool Finish() {
    if (rowsLeft_ > 0) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_end(png_, nullptr);
    return true;
  }

 private:
  [[noreturn]] static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void Warn(png_structp, png_const_charp) {}
  static void Take(png_structp png, png_bytep into, std::size_t size) {
    auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (size > reader.bytes_.size() - reader.at_) png_error(png, "cut short");
    std::memcpy(into, reader.bytes_.data() + reader.at_, size);
    reader.at_ += size;
  }

  bool ReadInfo() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, this, Take);
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    rowBytes_ = png_get_rowbytes(png_, info_);
    rowsLeft_ = static_cast<int>(png_get_image_height(png_, info_));
    return rowBytes_ == std::size_t{kBytesPerPixel} * png_get_image_width(png_, info_);
  }
  bool ReadRows(png_bytepp starts, int rows) {
    if (rows > rowsLeft_ && passes_ == 1) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_rows(png_, starts, nullptr, static_cast<png_uint_32>(rows));
    if (passes_ == 1) rowsLeft_ -= rows;
    return true;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int passes_ = 1;
  std::size_t rowBytes_ = 0;
  int rowsLeft_ = 0;  // of a file that is not interlaced
};

}  // namespace

std::optional<Image> MeasurePng(std::string_view bytes) {
  if (!bytes.starts_with(kOpening) || !ChunksReachTheEnd(bytes)) return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, kOpening.size());
  const std::uint32_t height = BigEndian(bytes, kOpening.size() + 4);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

std::optional<Image> DecodePng(std::string_view bytes) {
  PngReader reader(bytes);
  std::optional<Image> image = reader.Open();
  if (!image) return std::nullopt;
  AllocateInHugePages(image->pixels, std::size_t{kBytesPerPixel} * image->width * image->height);
  if (!reader.ReadAll(image->pixels.data())) return std::nullopt;
  Premultiply(image->pixels);
  return image;
}

bool DecodePngInBands(std::string_view bytes, const std::function<bool(int width, int height)>& sized,
                      const std::function<bool(Image rows)>& band) {
  PngReader reader(bytes);
  const std::optional<Image> size = reader.Open();
  if (!size || !sized(size->width, size->height)) return false;
  // Rows that come in passes are whole only at the end.
  if (reader.Interlaced()) {
    std::optional<Image> image = DecodePng(bytes);
    return image && band(std::move(*image));
  }
  const std::size_t rowBytes = std::size_t{kBytesPerPixel} * size->width;
  const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
  for (int top = 0; top < size->height; top += bandRows) {
    Image rows{size->width, std::min(bandRows, size->height - top), {}};
    rows.pixels.resize(rowBytes * rows.height);
    if (!reader.Read(rows.pixels.data(), rows.height)) return false;
    Premultiply(rows.pixels);
    if (!band(std::move(rows))) return false;
  }
  return reader.Finish();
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
