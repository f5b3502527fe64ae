/*
 * Forwards free functions to the one AudioController, testing for it first so that callers need
 * not. Some combine several calls: PlayUnlessPlaying asks before it plays, and FadeInMusic starts
 * missing music silently before raising it.
 */
#include "framework/audio/play.h"

namespace pip {

namespace {

// Refers to the static itself and is no copy, so it sees the controller that OnCreate stores
// later.
const Ref<AudioController>& audio = AudioController::instance;

void FadeOut(auto type, float time, float delay) {
  if (audio) audio->FadeAudioByType(type, AudioController::FADE_TYPE::fadeOut, time, delay);
}

}  // namespace

float PlaySound(SOUND_TYPE type, float delay, float volume) {
  return audio ? audio->PlaySoundEffect(type, delay, volume) : 0;
}
float PlayVoice(VOICE_TYPE type, float delay) { return audio ? audio->PlayVoice(type, delay) : 0; }
float QueueVoice(VOICE_TYPE type, float delay) { return audio ? audio->PlayVoice(type, true, delay) : 0; }
void PlayMusic(MUSIC_TYPE type) {
  if (audio) audio->PlayMusic(type);
}

void PlayUnlessPlaying(SOUND_TYPE type) {
  if (!IsSoundPlaying(type)) PlaySound(type);
}

void PlayUnlessPlaying(VOICE_TYPE type) {
  if (!IsVoicePlaying(type)) PlayVoice(type);
}

bool IsVoicePlaying(VOICE_TYPE type) { return audio && audio->IsVoicePlayNow(type); }
bool IsSoundPlaying(SOUND_TYPE type) { return audio && audio->IsSoundPlayNow(type); }
bool IsMusicPlaying(MUSIC_TYPE type) { return audio && audio->IsMusicPlayNow(type); }
float SoundTimeLeft(SOUND_TYPE type) { return audio ? audio->GetSoundPlayEnd(type) : 0; }
float VoiceLength(VOICE_TYPE type) { return audio ? audio->GetVoiceLength(type) : 0; }
float SoundLength(SOUND_TYPE type) { return audio ? audio->GetSoundLength(type) : 0; }

void FadeInMusic(MUSIC_TYPE type) {
  if (!audio) return;
  if (!audio->IsMusicPlayNow(type)) {
    audio->PlayMusic(type);
    // Silences the source only. The entry keeps its table volume as the goal of the fade, so
    // AFRICA rises from 0 to 0.35; starting the music with volume 0 would make 0 the goal.
    audio->SetVolume(type, 0);
  }
  audio->FadeAudioByType(type, AudioController::FADE_TYPE::fadeIn);
}

void FadeOutVoices(VOICE_TYPE type, float time, float delay) { FadeOut(type, time, delay); }
void FadeOutSound(SOUND_TYPE type, float time, float delay) { FadeOut(type, time, delay); }
void FadeOutMusic(MUSIC_TYPE type, float time, float delay) { FadeOut(type, time, delay); }

void AllowSoundsAndVoices(bool allow) {
  if (!audio) return;
  audio->SetSxfAllow(allow, 0);
  audio->SetVoiceAllow(allow, 0);
}

}  // namespace pip
