/*
 * Works out how long an Ogg Opus file plays from its two ends: the header gives the samples to
 * skip at the start, the closing page the final sample count, and Open divides their difference by
 * the sample rate. A read that fails or falls short gives an empty string, which the later checks
 * turn into a null result.
 */
#include "platform/sound_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace pip {
namespace {

// The layout of an Ogg page (RFC 3533) and of the Opus header (RFC 7845).
constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kSamplesAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSegmentsAt = 27;
constexpr unsigned kEndOfStream = 4;
// 27 fixed bytes, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025.
constexpr std::streamoff kLargestPage = 65307;
constexpr std::string_view kOpusMark = "OpusHead";
// The one byte between is the size of the first page's only segment.
constexpr std::size_t kOpusHeaderAt = kSegmentsAt + 1;
constexpr std::size_t kPreSkipAt = kOpusHeaderAt + 10;

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string Read(std::ifstream& in, std::streamoff from, std::streamoff size) {
  std::string bytes(size, '\0');
  in.seekg(from).read(bytes.data(), size);
  return in ? bytes : std::string();
}

// The page must end exactly where the bytes do: segments of 255 and 10 need 27 + 2 + 265 = 294.
bool IsOneWholePage(std::string_view bytes) {
  if (bytes.size() < kSegmentsAt) return false;
  const std::size_t segments = LittleEndian(bytes, kSegmentCountAt, 1);
  std::size_t size = kSegmentsAt + segments;
  for (const unsigned char segment : bytes.substr(kSegmentsAt, segments)) size += segment;
  return size == bytes.size();
}

// The count of samples on the page that closes the stream.
std::optional<std::int64_t> FinalSample(std::string_view tail) {
  // The mark can also turn up by chance inside sound data, so a failed match moves the search on
  // by one byte.
  for (std::size_t at = tail.find(kPageMark); at != tail.npos; at = tail.find(kPageMark, at + 1)) {
    const std::string_view page = tail.substr(at);
    if (IsOneWholePage(page) && (page[kFlagsAt] & kEndOfStream)) return LittleEndian(page, kSamplesAt, 8);
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string head = Read(in, 0, kPreSkipAt + 2);
  if (!head.starts_with(kPageMark) || head.compare(kOpusHeaderAt, kOpusMark.size(), kOpusMark) != 0) {
    return nullptr;
  }
  const std::streamoff size = in.seekg(0, std::ios::end).tellg();
  if (size < 0) return nullptr;
  const std::streamoff tailSize = std::min(size, kLargestPage);
  const auto finalSample = FinalSample(Read(in, size - tailSize, tailSize));
  const auto preSkip = static_cast<std::int64_t>(LittleEndian(head, kPreSkipAt, 2));
  // With 312 to skip, a final count of 96312 gives 96000 samples, or 2 seconds.
  if (!finalSample || *finalSample <= preSkip) return nullptr;
  return std::make_shared<SoundFile>(file, static_cast<float>(*finalSample - preSkip) / kSampleRate);
}

}  // namespace pip
