/*
 * Derives the files of each sound type from its enumerator name, with a switch for the exceptions,
 * and draws one when a play asks. The table is built once from the list that also defines the
 * enumeration, so a new entry there gets its row without a change here.
 */
#include "framework/audio/sound_defines.h"

#include "engine/random.h"

namespace pip {

namespace {

std::vector<std::string> FilesFor(SOUND_TYPE type, std::string_view name) {
  // clang-format off
  switch (type) {
    using enum SOUND_TYPE;
    case NONE: case ALL:     return {};
    case TOOL_OTHER:         return NumberedFiles("tool_other_", 2);
    case STAR_BELL:          return NumberedFiles("bell_", 6);
    case STAR_BUBBLE:        return NumberedFiles("bubble_", 3);
    case FALSE:              return NumberedFiles("failure_", 3);
    case EAT:                return NumberedFiles("eat_", 5);
    case ITEM_EGG:           return NumberedFiles("egg_", 3);
    case ITEM_MICROBE:       return NumberedFiles("microb_", 3);
    case ITEM_SCRATCHING:    return NumberedFiles("scratching_", 4);
    case ITEM_NOSE_LONG:     return NumberedFiles("nose_long_", 3);
    case ANIMALS_STEP:       return {"step"};
    case PopUp_Button_Close: return {"Sound_PopUp/PopUp_Button_Close"};
    case Button_Button_Tap:  return {"Sound_PopUp/PopUp_Button_Tap"};
    case PopUp_Show:         return {"Sound_PopUp/PopUp_Show"};
    default:                 break;
  }
  // clang-format on
  constexpr std::string_view kItemPrefix = "ITEM_";
  // Types without a case of their own play a single file named after them: ITEM_BUCKET becomes
  // bucket, and BOX_SHAKE becomes box_shake.
  if (name.starts_with(kItemPrefix)) name.remove_prefix(kItemPrefix.size());
  return {LowerCase(name)};
}

ClipRow<SOUND_TYPE> Row(SOUND_TYPE type, std::string_view name) { return {type, name, FilesFor(type, name)}; }

}  // namespace

const ClipTable<SOUND_TYPE>& SoundDefines::Table() {
  static const ClipTable<SOUND_TYPE> table = {
#define PIP_SOUND(name, number) Row(SOUND_TYPE::name, #name),
#include "framework/audio/sound_types.inc"
#undef PIP_SOUND
  };
  return table;
}

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
  const auto& files = FilesOf(Table(), type);
  if (files.empty()) return "";
  // Several takes are drawn from at random on each call, so two calls for STAR_BELL may give
  // bell_2 and then bell_5.
  return files.size() == 1 ? files.front() : files[RandomIndex(files)];
}

float SoundDefines::GetVolume(SOUND_TYPE type) {
  return type == SOUND_TYPE::BOX_SHAKE || type == SOUND_TYPE::ITEM_BUCKET ? 0.8f : 1;
}

}  // namespace pip
