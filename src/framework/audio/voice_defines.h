#pragma once

#include <string>

#include "framework/audio/audio_types.h"
#include "framework/audio/clip_table.h"

namespace pip {

class VoiceDefines {
 public:
  // File names end in the language, and the number of takes depends on it. MENU_YES shares TRUE's files.
  static const ClipTable<VOICE_TYPE>& Table(const std::string& language);
  static std::string PathOf(const std::string& language, const std::string& file) {
    return "Sounds/Voice/" + language + "/" + file;
  }

  // Draws one of the line's takes in the current language; TRUE and FALSE never repeat their last one.
  // Empty for a value without a clip.
  static std::string GetVoiceStrByType(VOICE_TYPE type);
  static float GetVolume() { return 1; }

 private:
  static inline int prevTrueId = -1;
  static inline int prevFalseId = -1;
};

}  // namespace pip
