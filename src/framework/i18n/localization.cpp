/*
 * Loads a language's text files into dictionaries, one for each file, and looks texts up by key.
 * English is loaded beside the current language and fills in for keys that the latter lacks. Each
 * line is stripped of its comment, then split into a quoted key and a quoted value. A lookup
 * before any language is set loads the system's.
 */
#include "framework/i18n/localization.h"

#include <algorithm>
#include <utility>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

constexpr const char* kBaseLanguage = "en";

constexpr std::string_view kKnownLanguages[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

// Other codes under which systems report a known language.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"nb", "no"}, {"nn", "no"}, {"sr", "hr"}, {"bs", "hr"}, {"sh", "hr"}, {"iw", "he"}, {"in", "id"}};

// What stands between the first two double quotes; empty when there are fewer.
std::string_view FirstQuoted(std::string_view text) {
  const auto open = text.find('"');
  if (open == text.npos) return {};
  const auto close = text.find('"', open + 1);
  // In "play" the quotes stand at 0 and 5, which leaves 5 - 0 - 1 = 4 characters.
  return close == text.npos ? std::string_view() : text.substr(open + 1, close - open - 1);
}

}  // namespace

void Localization::setLanguageCode(std::string code) {
  if (code.empty()) code = GetSystemLanguages();
  if (list_baseLangDictionary.empty()) list_baseLangDictionary = LoadLanguage(kBaseLanguage);
  // English is copied from the base, which saves reading its files twice.
  list_currentLangDictionary = code == kBaseLanguage ? list_baseLangDictionary : LoadLanguage(code);
}

std::string Localization::getLocalizedString(const std::string& key, bool useBaseLang) {
  // Loading adds a dictionary even for a file that fails, so failed files are not read again at
  // every lookup.
  if (list_currentLangDictionary.empty()) setLanguageCode("");
  const Dictionary* holder = GetDictionaryByKey(key, list_currentLangDictionary);
  if (!holder && useBaseLang) holder = GetDictionaryByKey(key, list_baseLangDictionary);
  // A file that holds nothing has told of itself already.
  const bool baseRead =
      std::ranges::any_of(list_baseLangDictionary, [](const auto& each) { return !each.empty(); });
  if (!holder && useBaseLang && baseRead) {
    std::string files;
    for (const char* file : filesName)
      files += (files.empty() ? "" : " or ") + PathOf(kBaseLanguage, file) + ".txt";
    // Reported only if the caller allowed English as a substitute; otherwise a missing key is
    // silent.
    LogError(files + " has no text " + key);
  }
  // A missing text shows up as this mark instead of stopping the game.
  return holder ? holder->at(key) : "[NULL]";
}

std::string Localization::GetSystemLanguages() {
  const std::string& locale = device::Locale();
  if (locale.empty()) return "";
  // "pt_BR" and "pt-BR" both give "pt". Without a separator the whole locale is the language.
  const std::string language = locale.substr(0, locale.find_first_of("_-"));
  // A region or script makes it simplified or traditional Chinese, and those start in English.
  if (language == "zh" && language != locale) return kBaseLanguage;
  // Aliases go first, as the list of known languages lacks them: "nb" becomes "no" here, and would
  // otherwise end as English.
  for (const auto& [alias, code] : kAliases) {
    if (language == alias) return std::string(code);
  }
  return std::ranges::find(kKnownLanguages, language) != std::end(kKnownLanguages) ? language : kBaseLanguage;
}

std::vector<Localization::Dictionary> Localization::LoadLanguage(const std::string& code) {
  std::vector<Dictionary> dictionaries;
  for (const char* file : filesName) {
    const std::string path = PathOf(code, file);
    FillDictionary(path, dictionaries.emplace_back());
    // Other languages have no texts of their own, and borrow English's.
    const bool shipped = code == kBaseLanguage || ConfigMain::IsSupported(code);
    // An empty dictionary means that the file was absent or had no line with a key.
    if (shipped && dictionaries.back().empty()) LogError(path + ".txt is missing or garbled");
  }
  return dictionaries;
}

std::string Localization::PathOf(const std::string& code, const char* file) {
  return std::string(folderName) + "/" + code + "/" + file + "-" + code;
}

void Localization::FillDictionary(const std::string& path, Dictionary& dictionary) {
  const auto file = resources::Load(path);
  if (!file) return;
  const std::string_view text = file->bytes;
  for (std::size_t start = 0; start < text.size();) {
    // The last line may lack a line break: find_first_of() then gives npos, and min() cuts it to
    // the text's end.
    const auto end = std::min(text.find_first_of("\r\n", start), text.size());
    const auto line = RemoveComment(text.substr(start, end - start));
    // Blank lines, the gap inside "\r\n" among them, have no key and are skipped. If a key occurs
    // twice in a file, emplace() keeps the first.
    if (const auto key = GetKey(line); !key.empty()) dictionary.emplace(key, GetValue(line));
    start = end + 1;
  }
}

std::string_view Localization::RemoveComment(std::string_view line) {
  // Without a "//" the whole line stays. Cutting before the key is sought keeps a commented-out
  // entry from being read.
  return line.substr(0, line.find("//"));
}

std::string_view Localization::GetKey(std::string_view line) { return FirstQuoted(line); }

std::string_view Localization::GetValue(std::string_view line) {
  const auto equals = line.find('=');
  // The search starts after the equals sign, or it would find the key's quotes: "play" = "Jouer"
  // gives Jouer. A line without the sign gives an empty text.
  return equals == line.npos ? std::string_view() : FirstQuoted(line.substr(equals + 1));
}

const Localization::Dictionary* Localization::GetDictionaryByKey(
    const std::string& key, const std::vector<Dictionary>& dictionaries) {
  // If several files hold the key, the one loaded first wins.
  for (const Dictionary& dictionary : dictionaries) {
    if (dictionary.contains(key)) return &dictionary;
  }
  return nullptr;
}

}  // namespace pip
