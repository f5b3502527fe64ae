/*
 * Checks that PNG bytes are measured and decoded rightly, both whole and in bands, and that
 * damaged ones are refused. Most inputs are made in memory by writing a small picture to a
 * temporary file and reading it back, while the test of pixel kinds has libpng write them
 * directly. The decoder gives premultiplied colours, and decoding in bands must agree with
 * decoding at once.
 */
#include "platform/image_file.h"

#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace pip {
namespace {

// WritePng keeps the pixels as they are, so here they stand for a file's straight alpha.
std::string Encoded(const Image& image) {
  // The process id keeps tests that run at the same time from writing to one file.
  const std::string file = ::testing::TempDir() + "image_file_test_" + std::to_string(getpid());
  EXPECT_TRUE(WritePng(image, file));
  std::ostringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

// One opaque pixel, one about half clear, and one wholly clear that still holds colour.
const Image kSample{3, 1, {10, 20, 30, 255, 255, 100, 0, 128, 255, 255, 255, 0}};

TEST(ImageFile, DecodesWithTheAlphaPremultiplied) {
  const std::string bytes = Encoded(kSample);
  // Colours are scaled by alpha over 255: 255 at alpha 128 becomes 128, and 100 becomes 50. The
  // clear pixel loses its white.
  EXPECT_THAT(DecodePng(bytes).value().pixels,
              ::testing::ElementsAre(10, 20, 30, 255, 128, 50, 0, 128, 0, 0, 0, 0));
  EXPECT_THAT(MeasurePng(bytes).value(), ::testing::FieldsAre(3, 1, ::testing::IsEmpty()));
}

TEST(ImageFile, RefusesWhatIsCutShortOrGarbled) {
  const std::string good = Encoded(kSample);
  // Bytes 16 to 19 of a PNG hold its width, after the 8 of the signature and 8 of the chunk's
  // length and name. Here it becomes 2147483647.
  std::vector<std::string> bad = {std::string(200, 'x'),
                                  std::string(good).replace(16, 4, "\x7f\xff\xff\xff")};
  // Every shorter beginning of the file, from nothing at all to one byte missing.
  for (std::size_t size = 0; size < good.size(); ++size) bad.push_back(good.substr(0, size));
  for (const std::string& bytes : bad) EXPECT_FALSE(MeasurePng(bytes)) << bytes.size();
  // The framing of this one holds, and what it frames does not.
  bad.push_back(std::string(good).replace(good.find("IDAT") + 6, 4, "junk"));
  const auto sized = [](int, int) { return true; };
  const auto band = [](const Image&) { return true; };
  for (const std::string& bytes : bad) {
    EXPECT_FALSE(DecodePng(bytes)) << bytes.size();
    EXPECT_FALSE(DecodePngInBands(bytes, sized, band)) << bytes.size();
  }
}

TEST(ImageFile, DecodesInBandsTheSamePixelsTopFirst) {
  Image tall{300, 200, {}};
  // A row is 1200 bytes, no multiple of the pattern's 256, so neighbouring rows differ and bands
  // in the wrong order would show.
  for (int at = 0; at < 300 * 200 * 4; ++at) tall.pixels.push_back(static_cast<std::uint8_t>(at * 31 % 256));
  const std::string bytes = Encoded(tall);
  std::vector<std::uint8_t> joined;
  int bands = 0;
  const auto sized = [](int width, int height) { return width == 300 && height == 200; };
  EXPECT_TRUE(DecodePngInBands(bytes, sized, [&](const Image& rows) {
    EXPECT_EQ(rows.width, 300);
    EXPECT_EQ(rows.pixels.size(), std::size_t{300} * 4 * rows.height);
    joined.insert(joined.end(), rows.pixels.begin(), rows.pixels.end());
    return ++bands > 0;
  }));
  EXPECT_GT(bands, 1);
  EXPECT_EQ(joined, DecodePng(bytes).value().pixels);

  // Either side may stop it.
  EXPECT_FALSE(DecodePngInBands(
      bytes, [](int, int) { return false; }, [](const Image&) { return true; }));
  bands = 0;
  // Refuses at the second band. A count of exactly 2 shows that no further band is handed over
  // after the refusal.
  EXPECT_FALSE(DecodePngInBands(bytes, sized, [&](const Image&) { return ++bands < 2; }));
  EXPECT_EQ(bands, 2);
}

// Files that other programs write may hold grey, colours without alpha, or a palette.
TEST(ImageFile, DecodesEveryKindOfPixelAsRedGreenBlueAlpha) {
  struct Case {
    const char* kind;
    png_uint_32 format;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> expected;
  };
  // Two entries of straight red, green, blue and alpha. Pixels 1, 0 therefore give the second
  // colour first, premultiplied from 200, 100, 0 to 100, 50, 0.
  const std::vector<std::uint8_t> map = {10, 20, 30, 255, 200, 100, 0, 128};
  const Case cases[] = {
      {"grey", PNG_FORMAT_GRAY, {0, 77}, {0, 0, 0, 255, 77, 77, 77, 255}},
      {"grey and alpha", PNG_FORMAT_GA, {200, 255, 200, 0}, {200, 200, 200, 255, 0, 0, 0, 0}},
      {"colours", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}},
      {"a palette", PNG_FORMAT_RGBA_COLORMAP, {1, 0}, {100, 50, 0, 128, 10, 20, 30, 255}},
  };
  for (const Case& test : cases) {
    // libpng wants this structure zeroed, with its version set, before use.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = test.format;
    png.colormap_entries = 2;
    std::vector<char> file(1024);
    png_alloc_size_t size = file.size();
    // The size goes in as the room available and comes back as the bytes written, which is why the
    // string below is cut to it.
    ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, test.pixels.data(), 0, map.data()))
        << test.kind;
    const std::string bytes(file.data(), size);
    EXPECT_EQ(DecodePng(bytes).value().pixels, test.expected) << test.kind;
    std::vector<std::uint8_t> banded;
    EXPECT_TRUE(DecodePngInBands(
        bytes, [](int, int) { return true; },
        [&](const Image& rows) {
          // Keeping just one band is enough for a picture one row high.
          banded = rows.pixels;
          return true;
        }));
    EXPECT_EQ(banded, test.expected) << test.kind;
  }
}

}  // namespace
}  // namespace pip
