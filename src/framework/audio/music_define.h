/*
 * Supplies the resource path and table volume of a music type: the name from GetMusicStrByType
 * goes through PathOf, so AFRICA becomes Sounds/Music/africa_back.
 */
#pragma once

#include <string>

#include "framework/audio/audio_types.h"
#include "framework/audio/clip_table.h"

namespace pip {

class MusicDefine {
 public:
  static const ClipTable<MUSIC_TYPE>& Table();
  static std::string PathOf(const std::string& file) { return "Sounds/Music/" + file; }

  // Empty for a value without a clip.
  static std::string GetMusicStrByType(MUSIC_TYPE type);
  static float GetVolume(MUSIC_TYPE type) { return type == MUSIC_TYPE::AFRICA ? 0.35f : 0.3f; }
};

}  // namespace pip
