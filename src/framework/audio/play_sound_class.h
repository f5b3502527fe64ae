#pragma once

#include <optional>
#include <string>

#include "engine/audio_source.h"
#include "framework/audio/audio_types.h"

namespace pip {

// One play, from the call until its clip has ended or faded out.
struct PlaySoundClass {
  enum class AUDIO_TYPE { none, voice, music, sound };

  std::string audioPath;
  Ref<AudioSource> audioSource;
  bool isAddToStack = false;
  AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
  float delay = 0;
  float volume = 1;  // what a fade-in returns to
  bool isLoop = false;
  VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
  SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
  MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;
  bool startFadeOut = false;  // a fade in either direction has been started
  float timeAdded = 0;
  std::optional<float> timePlayBegin;  // a loop never gets one

  float length = 0;
  bool isStarted = false;  // it has left the queue, although it may still be waiting out its delay
  std::string fadeName;    // its own, so that plays of one clip do not stop each other's fades
};

}  // namespace pip
