#include "engine/internal/preference_store.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/device.h"
#include "engine/internal/files.h"

namespace pip {
namespace {

// None unless escaping the result gives this very text.
std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i] == '+' ? ' ' : text[i];
    if (byte == '%' && i + 2 < text.size()) {
      std::from_chars(&text[i + 1], &text[i + 2] + 1, byte, 16);
      i += 2;
    }
    plain += static_cast<char>(byte);
  }
  return device::EscapeUrl(plain) == text ? std::optional(plain) : std::nullopt;
}

bool WriteToDisk(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                       std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  return std::fclose(out) == 0 && written;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  const std::string text = ReadFile(file_).value_or("");
  // A last line without its line feed was cut short, and is left out.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(text.data() + start, end - start);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto key = Unescape(line.substr(0, equals));
    const auto value = Unescape(line.substr(equals + 1));
    if (key && value) values[*key] = *value;
  }
}

bool PreferenceStore::Save() const {
  if (file_.empty()) return true;
  std::string text;
  for (const auto& [key, value] : values)
    text += device::EscapeUrl(key) + '=' + device::EscapeUrl(value) + '\n';

  std::error_code failure;
  std::filesystem::create_directories(file_.parent_path(), failure);
  const std::filesystem::path draft = file_.string() + ".new" + std::to_string(getpid());
  if (WriteToDisk(draft, text) && std::rename(draft.c_str(), file_.c_str()) == 0) return true;
  std::filesystem::remove(draft, failure);
  return false;
}

}  // namespace pip
