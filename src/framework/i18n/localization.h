#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

// The pop-ups' texts, from "Localization/<code>/popupsLocalizable-<code>". A line reads
//   "key" = "value";  // comment
// There are no escapes, and a comment begins at the first two slashes, inside quotes too. Of two lines with
// one key the first holds.
class Localization {
 public:
  // An empty code stands for the device's language.
  static void setLanguageCode(std::string code);

  // With `useBaseLang` English fills the gaps. "[NULL]" when there is no such text, which is then logged as
  // an error: the texts are damaged.
  static std::string getLocalizedString(const std::string& key, bool useBaseLang = true);

  // The device language's code: "en" for one that is not known here, empty when the device names none.
  static std::string GetSystemLanguages();

 private:
  using Dictionary = std::map<std::string, std::string>;

  static std::vector<Dictionary> LoadLanguage(const std::string& code);
  // The resource path of one of a language's files.
  static std::string PathOf(const std::string& code, const char* file);
  static void FillDictionary(const std::string& path, Dictionary& dictionary);
  static std::string_view RemoveComment(std::string_view line);
  static std::string_view GetKey(std::string_view line);
  static std::string_view GetValue(std::string_view line);
  static const Dictionary* GetDictionaryByKey(const std::string& key,
                                              const std::vector<Dictionary>& dictionaries);

  static constexpr const char* folderName = "Localization";
  static constexpr const char* filesName[] = {"popupsLocalizable"};

  // One for each file; none until a language is loaded.
  static inline std::vector<Dictionary> list_currentLangDictionary;
  static inline std::vector<Dictionary> list_baseLangDictionary;
};

}  // namespace pip
