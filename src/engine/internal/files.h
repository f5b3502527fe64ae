#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace pip {

// None unless it is a regular file that can be read to its end.
inline std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  if (failure) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace pip
