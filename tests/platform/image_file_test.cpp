#include "platform/image_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace pip {
namespace {

// WritePng keeps the pixels as they are, so here they stand for a file's straight alpha.
std::string Encoded(const Image& image) {
  const std::string file = ::testing::TempDir() + "image_file_test_" + std::to_string(getpid());
  EXPECT_TRUE(WritePng(image, file));
  std::ostringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

const Image kSample{3, 1, {10, 20, 30, 255, 255, 100, 0, 128, 255, 255, 255, 0}};

TEST(ImageFile, DecodesWithTheAlphaPremultiplied) {
  const std::string bytes = Encoded(kSample);
  EXPECT_THAT(DecodePng(bytes).value().pixels,
              ::testing::ElementsAre(10, 20, 30, 255, 128, 50, 0, 128, 0, 0, 0, 0));
  EXPECT_THAT(MeasurePng(bytes).value(), ::testing::FieldsAre(3, 1, ::testing::IsEmpty()));
}

TEST(ImageFile, RefusesWhatIsCutShortOrGarbled) {
  const std::string good = Encoded(kSample);
  std::vector<std::string> bad = {std::string(200, 'x'),
                                  std::string(good).replace(16, 4, "\x7f\xff\xff\xff")};
  for (std::size_t size = 0; size < good.size(); ++size) bad.push_back(good.substr(0, size));
  for (const std::string& bytes : bad) {
    EXPECT_FALSE(MeasurePng(bytes)) << bytes.size();
    EXPECT_FALSE(DecodePng(bytes)) << bytes.size();
  }
  EXPECT_FALSE(DecodePng(std::string(good).replace(good.find("IDAT") + 6, 4, "junk")));
}

}  // namespace
}  // namespace pip
