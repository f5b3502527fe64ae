/*
 * Reads the user's language and folders from environment variables, and finds the resources from
 * the program's own path.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace pip {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string SystemLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = Variable(name);
    // "pt_BR.UTF-8" becomes "pt_BR", and of the list "de:en" only "de" is kept.
    const std::string locale = value.substr(0, value.find_first_of(":.@"));
    // Ends the search, so a later variable is not consulted.
    if (locale == "C" || locale == "POSIX") break;
    if (!locale.empty()) return locale;
  }
  return "";
}

std::filesystem::path PreferencesFile() {
  using std::filesystem::path;
  for (const path& folder : {path(Variable("XDG_CONFIG_HOME")), path(Variable("HOME")) / ".config"}) {
    // An unset variable leaves a relative path, which is passed over.
    if (folder.is_absolute()) return folder / "doctor-pip" / "preferences";
  }
  return {};
}

std::optional<std::filesystem::path> FindResourceFolder() {
  std::error_code error;
  const auto home = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return std::nullopt;
  // For a program in /usr/bin the second is /usr/share/doctor-pip/resources.
  for (const auto& folder : {home / "resources", home.parent_path() / "share/doctor-pip/resources"}) {
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return std::nullopt;
}

}  // namespace pip
