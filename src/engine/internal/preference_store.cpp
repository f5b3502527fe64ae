/*
 * Loads a map of text entries when constructed and writes it back whole on Save. A save fills a
 * draft beside the file, forces it to disk and renames it over the old file, so a failed save
 * leaves the old entries in place. The draft's name ends in the process id: running games do not
 * share one, and a later start can tell whose writer is gone. With an empty path, entries live in
 * memory alone and Save succeeds.
 */
#include "engine/internal/preference_store.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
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
  // Decoding is lenient, and the comparison at the end does the checking: "%4z" decodes to the
  // byte 4, which does not escape back to "%4z", so the result is none.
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
  // The data must be on disk before the rename, or a power cut could leave the new name on an
  // incomplete file. The close below runs even after a failed write, and its own failure counts
  // too.
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                       std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  return std::fclose(out) == 0 && written;
}

constexpr std::string_view kDraftMark = ".new";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path DraftOf(const std::filesystem::path& file, pid_t writer) {
  return file.string() + std::string(kDraftMark) + std::to_string(writer);
}

// A game that was killed while it saved leaves its draft behind. Drafts of games that still run are theirs.
void ClearDeadDrafts(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + std::string(kDraftMark);
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), failure)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    pid_t writer = 0;
    const char* digits = name.data() + prefix.size();
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), writer);
    // The id has to fill the rest of the name and be positive, since kill takes 0 and negative
    // numbers for groups of processes.
    if (error != std::errc() || end != name.data() + name.size() || writer <= 0) continue;
    // Signal 0 only asks whether the process exists. Errors other than ESRCH, such as a lack of
    // permission, do not prove it gone.
    if (kill(writer, 0) == 0 || errno != ESRCH) continue;
    std::filesystem::remove(entry.path(), failure);
  }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  if (!file_.empty()) ClearDeadDrafts(file_);
  std::string text = ReadFile(file_).value_or("");
  // Files edited by hand elsewhere may begin with a byte-order mark and end their lines with CR LF.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  // A last line without its line feed was cut short, and is left out.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string_view line(text.data() + start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto key = Unescape(line.substr(0, equals));
    const auto value = Unescape(line.substr(equals + 1));
    // Of two lines with the same key, the later one wins.
    if (key && value) values[*key] = *value;
  }
}

bool PreferenceStore::Save() const {
  if (file_.empty()) return true;
  std::string text;
  for (const auto& [key, value] : values)
    text += device::EscapeUrl(key) + '=' + device::EscapeUrl(value) + '\n';

  std::error_code failure;
  // A failure here is not looked at, because opening the draft then fails and reports it.
  std::filesystem::create_directories(file_.parent_path(), failure);
  const std::filesystem::path draft = DraftOf(file_, getpid());
  if (WriteToDisk(draft, text) && std::rename(draft.c_str(), file_.c_str()) == 0) return true;
  std::filesystem::remove(draft, failure);
  return false;
}

}  // namespace pip
