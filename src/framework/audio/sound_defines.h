#pragma once

#include <string>

#include "framework/audio/audio_types.h"
#include "framework/audio/clip_table.h"

namespace pip {

class SoundDefines {
 public:
  static const ClipTable<SOUND_TYPE>& Table();
  static std::string PathOf(const std::string& file) { return "Sounds/Effects/" + file; }

  // Draws one of the effect's takes afresh. Empty for a value without a clip.
  static std::string GetSoundStrByType(SOUND_TYPE type);
  static float GetVolume(SOUND_TYPE type);
};

}  // namespace pip
