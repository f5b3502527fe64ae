#pragma once

#include "framework/audio/audio_controller.h"

namespace pip {

// The everyday calls of the audio controller. Without one they do nothing, and give 0 or false.
// Plays return seconds, by the controller's rules.

float PlaySound(SOUND_TYPE type, float delay = 0, float volume = AudioController::kTableVolume);
// Cuts in: drops the queued voices and fades out the others.
float PlayVoice(VOICE_TYPE type, float delay = 0);
// Waits its turn behind the other voices.
float QueueVoice(VOICE_TYPE type, float delay = 0);
void PlayMusic(MUSIC_TYPE type);

// Each does nothing while that very effect or line is playing.
void PlayUnlessPlaying(SOUND_TYPE type);
void PlayUnlessPlaying(VOICE_TYPE type);

// A switch is no delay: use QueueVoice, or the controller's own forms.
float PlaySound(SOUND_TYPE type, Flag auto) = delete;
float PlayVoice(VOICE_TYPE type, Flag auto) = delete;

// Waiting and fading count as playing.
bool IsVoicePlaying(VOICE_TYPE type = VOICE_TYPE::ALL);
bool IsSoundPlaying(SOUND_TYPE type = SOUND_TYPE::ALL);
bool IsMusicPlaying(MUSIC_TYPE type = MUSIC_TYPE::ALL);
// Seconds until the latest play of that effect ends.
float SoundTimeLeft(SOUND_TYPE type);
float VoiceLength(VOICE_TYPE type);
float SoundLength(SOUND_TYPE type);

// Music that still plays is not restarted.
void FadeInMusic(MUSIC_TYPE type);
void FadeOutVoices(VOICE_TYPE type = VOICE_TYPE::ALL, float time = AudioController::kDefaultFadeTime,
                   float delay = 0);
void FadeOutSound(SOUND_TYPE type, float time = AudioController::kDefaultFadeTime, float delay = 0);
void FadeOutMusic(MUSIC_TYPE type = MUSIC_TYPE::ALL, float time = AudioController::kDefaultFadeTime,
                  float delay = 0);

// Lets new effects and voices play, or refuses them, from now on.
void AllowSoundsAndVoices(bool allow);

}  // namespace pip
