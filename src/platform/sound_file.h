#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform.h"

namespace pip {

inline constexpr int kSampleRate = 48000;

// An Ogg Opus file of known length. Opening reads only its first and last pages and starts no decoder, so it
// is cheap enough for the main thread.
class SoundFile : public DeviceSound {
 public:
  // None for a file that is missing, no Opus stream or cut short.
  static std::shared_ptr<SoundFile> Open(const std::filesystem::path& file);
  SoundFile(std::filesystem::path file, float length) : file_(std::move(file)), length_(length) {}

  float Length() const override { return length_; }
  const std::filesystem::path& Path() const { return file_; }

 private:
  std::filesystem::path file_;
  float length_;
};

}  // namespace pip
