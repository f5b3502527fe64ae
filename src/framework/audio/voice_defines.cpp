/*
 * Keeps one table per language that pairs each voice type with its clip file names, and draws a
 * name from it. A table is built when its language is first asked for: the numbered list supplies
 * the lines with several takes, a switch supplies the irregular names, and the rest take their
 * enum name in lower case. GetVoiceStrByType() looks the type up in the current language's table
 * and remembers the last index for TRUE and FALSE between calls.
 */
#include "framework/audio/voice_defines.h"

#include <map>

#include "engine/random.h"
#include "framework/config/config_main.h"

namespace pip {

namespace {

struct NumberedVoice {
  VOICE_TYPE type;
  const char* stem;
  int takes;  // in every supported language but these three
  int french;
  int italian;
  int german;

  // BAG has one take in French and two in German. A language outside the supported list gets a
  // single take of every numbered line.
  int TakesIn(const std::string& language) const {
    if (language == "fr") return french;
    if (language == "it") return italian;
    if (language == "de") return german;
    return ConfigMain::IsSupported(language) ? takes : 1;
  }
};

constexpr NumberedVoice kNumbered[] = {
    {VOICE_TYPE::MENU_YES, "Good_0", 2, 2, 2, 2},
    {VOICE_TYPE::TRUE, "Good_0", 7, 6, 7, 7},
    {VOICE_TYPE::FALSE, "Bad_0", 3, 3, 3, 3},
    {VOICE_TYPE::FIND, "find_0", 4, 4, 3, 4},
    {VOICE_TYPE::HELP, "help_0", 4, 4, 4, 4},
    {VOICE_TYPE::BAG, "bag_0", 2, 1, 2, 2},
    {VOICE_TYPE::BAT, "bat_0", 5, 5, 4, 4},
    {VOICE_TYPE::FIND_ITEM, "find_item_0", 2, 2, 2, 2},
    {VOICE_TYPE::STAR_BAT_EAT, "star_bat_eat_0", 2, 2, 2, 2},
    {VOICE_TYPE::STAR_FIND_STAR, "star_find_star_0", 3, 3, 3, 3},
    {VOICE_TYPE::STAR_PLAY_STAR, "star_play_star_0", 3, 3, 3, 3},
};

struct NamedVoice {
  VOICE_TYPE type;
  std::string_view name;
};

constexpr NamedVoice kVoices[] = {
#define PIP_VOICE(name, number) {VOICE_TYPE::name, #name},
#include "framework/audio/voice_types.inc"
#undef PIP_VOICE
};

std::vector<std::string> BaseNames(const NamedVoice& voice, const std::string& language) {
  for (const NumberedVoice& numbered : kNumbered) {
    if (numbered.type == voice.type) return NumberedFiles(numbered.stem, numbered.TakesIn(language));
  }
  // clang-format off
  switch (voice.type) {
    using enum VOICE_TYPE;
    // These have no clip. Their empty list makes GetVoiceStrByType() return an empty string.
    case NONE: case ALL: case AUTUMN_SQUIRREL_PROBLEM: return {};
    case MENU_BAT:                return {"menu_batman"};
    case TRAIN_1:                 return {"train_01"};
    case TRAIN_2:                 return {"train_02"};
    case AFRICA:                  return {"africa_africa"};
    case AFRICA_PROBLEM_AFRICA:   return {"africa_problem_africa_01"};
    case AFRICA_PROBLEM_AFRICA_2: return {"africa_problem_africa_02"};
    default:                      return {LowerCase(voice.name)};
  }
  // clang-format on
}

}  // namespace

const ClipTable<VOICE_TYPE>& VoiceDefines::Table(const std::string& language) {
  static std::map<std::string, ClipTable<VOICE_TYPE>> tables;
  auto& table = tables[language];
  // An empty table is one that operator[] has just made. References into a std::map stay valid as
  // others are added, so callers may keep theirs.
  if (!table.empty()) return table;
  for (const NamedVoice& voice : kVoices) {
    auto files = BaseNames(voice, language);
    // With "fr", "train_01" becomes "train_01-fr".
    for (std::string& file : files) file.append("-").append(language);
    table.push_back({voice.type, voice.name, std::move(files)});
  }
  return table;
}

std::string VoiceDefines::GetVoiceStrByType(VOICE_TYPE type) {
  const auto& files = FilesOf(Table(ConfigMain::CurrentLanguage()), type);
  if (files.empty()) return "";
  // This must come before the redraw below: with a single take, TRUE or FALSE would draw the same
  // index for ever.
  if (files.size() == 1) return files.front();

  int take = RandomIndex(files);
  if (type == VOICE_TYPE::TRUE || type == VOICE_TYPE::FALSE) {
    // Both start at -1, which no index equals, so the first draw stands.
    int& previous = type == VOICE_TYPE::TRUE ? prevTrueId : prevFalseId;
    while (take == previous) take = RandomIndex(files);
    previous = take;
  }
  return files[take];
}

}  // namespace pip
