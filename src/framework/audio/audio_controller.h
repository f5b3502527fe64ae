#pragma once

#include <concepts>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/audio/play_sound_class.h"

namespace pip {

// Keeps a number from being taken for a switch where overloads differ by nothing else.
template <class T>
concept Flag = std::same_as<T, bool>;

// Plays all voices, effects and music, and outlives scenes. Game code mostly reaches it through play.h.
//
// A play returns the seconds by which its caller times the next step: 0 when it is refused or its clip is
// missing, the wait plus its delay plus its length when it has to wait in the queue, and otherwise the clip's
// length alone, whatever the delay. Delays and the ends of clips run on real time.
class AudioController : public Component {
 public:
  enum class FADE_TYPE { fadeIn, fadeOut };
  using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
  using AudioCallback = Callback<Ref<AudioSource>>;

  // As a volume: the one in the clip's table.
  static constexpr float kTableVolume = 1;
  // As a fade's time: that of the screen fades.
  static constexpr float kDefaultFadeTime = -1;

  static inline Ref<AudioController> instance;

  // --- Voices. One that is not queued drops those that wait and fades out the others.

  float PlayVoice(VOICE_TYPE type, float volume, float delay, bool isAddToStack);
  float PlayVoice(VOICE_TYPE type, float delay = 0) { return PlayVoice(type, kTableVolume, delay, false); }
  float PlayVoice(VOICE_TYPE type, Flag auto isAddToStack, float delay = 0) {
    return PlayVoice(type, kTableVolume, delay, isAddToStack);
  }
  float PlayVoice(float volume, VOICE_TYPE type) { return PlayVoice(type, volume, 0, false); }

  // --- Effects

  float PlaySoundEffect(SOUND_TYPE type, float volume, float delay, bool isAddToStack, bool isLoop);
  float PlaySoundEffect(SOUND_TYPE type, float delay = 0, float volume = kTableVolume) {
    return PlaySoundEffect(type, volume, delay, false, false);
  }
  float PlaySoundEffect(SOUND_TYPE type, Flag auto isAddToStack, float delay = 0) {
    return PlaySoundEffect(type, kTableVolume, delay, isAddToStack, false);
  }
  float PlaySoundEffect(SOUND_TYPE type, float delay, Flag auto isLoop) {
    return PlaySoundEffect(type, kTableVolume, delay, false, isLoop);
  }
  float PlaySoundEffect(Flag auto isLoop, SOUND_TYPE type) {
    return PlaySoundEffect(type, kTableVolume, 0, false, isLoop);
  }
  float PlaySoundEffect(float volume, SOUND_TYPE type) {
    return PlaySoundEffect(type, volume, 0, false, false);
  }

  // Loops until it is faded out.
  void PlayMusic(MUSIC_TYPE type, float volume = kTableVolume);

  // --- Fades and volumes. A fade runs on real time, but on game time when it has a delay.

  // Drops the matching plays that are still queued, and replaces any fade of the others.
  void FadeAudioByType(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                       FADE_TYPE fadeType, float time, float delay) {
    Fade({audioType, voiceType, soundType, musicType}, fadeType, time, delay);
  }
  void FadeAudioByType(auto type, FADE_TYPE fadeType, float time = kDefaultFadeTime, float delay = 0) {
    Fade(Select(type), fadeType, time, delay);
  }
  void FadeOutAll();
  void FadeOutAll(float delay);
  // A loop that is faded out this way stays listed, silent.
  void FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);

  // A later fade-in still returns to the volume of the play.
  void SetVolume(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                 float volume) {
    SetSourceVolumes({audioType, voiceType, soundType, musicType}, volume);
  }
  void SetVolume(auto type, float volume) { SetSourceVolumes(Select(type), volume); }

  // --- Queries. Waiting and fading count as playing.

  bool IsVoicePlayNow(VOICE_TYPE type = VOICE_TYPE::ALL) const { return !Matching(Select(type)).empty(); }
  bool IsSoundPlayNow(SOUND_TYPE type = SOUND_TYPE::ALL) const { return !Matching(Select(type)).empty(); }
  bool IsMusicPlayNow(MUSIC_TYPE type = MUSIC_TYPE::ALL) const { return !Matching(Select(type)).empty(); }
  // Seconds until the latest play of that effect ends.
  float GetSoundPlayEnd(SOUND_TYPE type) const;
  // How long a voice that was queued now would wait.
  float GetVoicesPlayEnd() const;
  float GetVoiceLength(VOICE_TYPE type) const;
  float GetSoundLength(SOUND_TYPE type) const;

  // In the order of the calls.
  const std::vector<std::shared_ptr<PlaySoundClass>>& Entries() const { return listPlaySound; }

  // --- Denying only refuses new plays. The delay is game time.

  void SetSxfAllow(bool flag, float delay);
  void SetVoiceAllow(bool flag, float delay);

 private:
  using Entry = std::shared_ptr<PlaySoundClass>;

  // A kind, and the type that counts within it.
  struct Selection {
    AUDIO_TYPE kind = AUDIO_TYPE::none;
    VOICE_TYPE voice = VOICE_TYPE::NONE;
    SOUND_TYPE sound = SOUND_TYPE::NONE;
    MUSIC_TYPE music = MUSIC_TYPE::NONE;

    bool Matches(const PlaySoundClass& entry) const;
  };
  static Selection Select(VOICE_TYPE type);
  static Selection Select(SOUND_TYPE type);
  static Selection Select(MUSIC_TYPE type);

  void OnCreate() override;

  float Play(const std::string& resourceStr, float volume, float delay, bool isAddToStack,
             const Selection& what, bool isLoop);
  static bool IsAllowed(AUDIO_TYPE kind);
  static float TableVolume(const Selection& what);
  float GetTimeToPlay(const PlaySoundClass& sound) const;
  void Start(const Entry& sound);
  void PlaySoundWithDelay(float delay, const Entry& sounToPlay, const AudioCallback& callback);
  void PlaySoundWithCallback(PlaySoundClass& sounToPlay, const AudioCallback& callback);
  void DelayedCallback(Ref<AudioSource> source, float time, const AudioCallback& callback);
  void AfterRealTime(float seconds, std::function<void()> action);
  void OnPlayComplete(Ref<AudioSource> audioSource);
  void PlayNext(AUDIO_TYPE audioType);

  std::vector<Entry> Matching(const Selection& which) const;
  void DropIfQueued(Entry entry);
  void Fade(const Selection& which, FADE_TYPE fadeType, float time, float delay);
  void SetSourceVolumes(const Selection& which, float volume);

  void Switch(void (AudioController::*step)(), float delay);
  void AllowSfx() { isCanPlaySfx = true; }
  void DenySfx() { isCanPlaySfx = false; }
  void AllowVoice() { isCanPlayVoice = true; }
  void DenyVoice() { isCanPlayVoice = false; }

  static inline bool isCanPlaySfx = true;
  static inline bool isCanPlayVoice = true;

  std::vector<Entry> listPlaySound;
  unsigned playCount = 0;
  std::set<std::string> unplayable;  // the clips that could not be played, each logged once
};

}  // namespace pip
