/*
 * Gives each play an AudioSource of its own and an entry in listPlaySound, from which the queue
 * and the fades work. Play checks the switches, loads the clip, lists the entry and either starts
 * it or leaves it queued. Start waits out the delay, then the source plays and a real-time timer
 * calls OnPlayComplete. That destroys the source, drops its entry and lets PlayNext start the next
 * queued play of the same kind; a fade-out through Fade or FadeOutAll ends the same way. Loops get
 * no such timer, so they stay listed until one of those two removes them.
 */
#include "framework/audio/audio_controller.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "framework/audio/music_define.h"
#include "framework/audio/sound_defines.h"
#include "framework/audio/voice_defines.h"
#include "framework/config/config_main.h"
#include "framework/effects/camera_fade_controller.h"

namespace pip {

namespace {

std::string VoicePath(VOICE_TYPE type) {
  return VoiceDefines::PathOf(ConfigMain::CurrentLanguage(), VoiceDefines::GetVoiceStrByType(type));
}

std::string SoundPath(SOUND_TYPE type) { return SoundDefines::PathOf(SoundDefines::GetSoundStrByType(type)); }

float LengthAt(const std::string& path) {
  const auto clip = AudioClip::Load(path);
  return clip ? clip->Length() : 0;
}

// A play that has not begun counts its whole clip, without its delay.
float RemainingTime(const PlaySoundClass& entry) {
  // A 4 second clip begun at 10 gives 10 - 11 + 4 = 3 at time 11. Without a beginning the clock
  // cancels out and the length is left, which is also what a loop counts at all times.
  const float now = clocks::FixedTime();
  return entry.timePlayBegin.value_or(now) - now + entry.length;
}

float FadeGoal(const PlaySoundClass& entry, AudioController::FADE_TYPE fadeType) {
  return fadeType == AudioController::FADE_TYPE::fadeOut ? 0 : entry.volume;
}

}  // namespace

void AudioController::OnCreate() {
  // The first controller stays the instance; a later one returns here and is not kept across
  // scenes.
  if (instance) return;
  Object().KeepAcrossScenes();
  instance = this;
}

// --- Playing

float AudioController::PlayVoice(VOICE_TYPE type, float volume, float delay, bool isAddToStack) {
  return Play(VoicePath(type), volume, delay, isAddToStack, Select(type), false);
}

float AudioController::PlaySoundEffect(SOUND_TYPE type, float volume, float delay, bool isAddToStack,
                                       bool isLoop) {
  return Play(SoundPath(type), volume, delay, isAddToStack, Select(type), isLoop);
}

void AudioController::PlayMusic(MUSIC_TYPE type, float volume) {
  Play(MusicDefine::PathOf(MusicDefine::GetMusicStrByType(type)), volume, 0, false, Select(type), true);
}

bool AudioController::IsAllowed(AUDIO_TYPE kind) {
  if (kind == AUDIO_TYPE::voice) return ConfigMain::isPlayVoice && isCanPlayVoice;
  if (kind == AUDIO_TYPE::sound) return ConfigMain::isPlaySfx && isCanPlaySfx;
  // Music obeys the ConfigMain setting alone; SetSxfAllow and SetVoiceAllow do not reach it.
  return ConfigMain::isPlayMusic;
}

float AudioController::TableVolume(const Selection& what) {
  if (what.kind == AUDIO_TYPE::voice) return VoiceDefines::GetVolume();
  if (what.kind == AUDIO_TYPE::sound) return SoundDefines::GetVolume(what.sound);
  return MusicDefine::GetVolume(what.music);
}

float AudioController::Play(const std::string& resourceStr, float volume, float delay, bool isAddToStack,
                            const Selection& what, bool isLoop) {
  if (!IsAllowed(what.kind)) return 0;
  const auto clip = AudioClip::Load(resourceStr);
  if (!clip) {
    // The game plays on without it, and tells once.
    if (unplayable.insert(resourceStr).second) LogError(resourceStr + ".opus is missing or garbled");
    return 0;
  }
  // A passed 1 cannot be told from the default, so AFRICA music asked for at 1 plays at 0.35. Any
  // other value is taken as it is.
  if (volume == kTableVolume) volume = TableVolume(what);

  auto& source = Object().Add<AudioSource>();
  source.clip = clip;
  source.loop = isLoop;
  source.SetVolume(volume);

  const auto entry = std::make_shared<PlaySoundClass>();
  entry->audioPath = resourceStr;
  entry->audioSource = source;
  entry->isAddToStack = isAddToStack;
  entry->selfAudioType = what.kind;
  entry->delay = delay;
  entry->volume = volume;
  entry->isLoop = isLoop;
  entry->selfVoiceType = what.voice;
  entry->selfSoundType = what.sound;
  entry->selfMusicType = what.music;
  entry->timeAdded = clocks::FixedTime();
  entry->length = clip->Length();
  entry->fadeName = resourceStr + "#" + std::to_string(++playCount);

  // Must come before the push_back below: this matches all listed voices, and the new one would
  // otherwise fade itself out.
  if (what.kind == AUDIO_TYPE::voice && !isAddToStack) FadeAudioByType(VOICE_TYPE::ALL, FADE_TYPE::fadeOut);
  listPlaySound.push_back(entry);

  // A non-zero wait leaves the entry listed but not started, for PlayNext to pick up later. With a
  // wait of 3, a clip of 2 and a delay of 0.5 the caller gets 5.5.
  if (const float wait = GetTimeToPlay(*entry); wait != 0) return wait + entry->length + delay;
  Start(entry);
  return entry->length;
}

// The plays that were not queued sound together; the queued ones follow them one by one.
float AudioController::GetTimeToPlay(const PlaySoundClass& sound) const {
  if (!sound.isAddToStack) return 0;
  float longest = 0;
  float queued = 0;
  bool isAhead = true;
  for (const Entry& entry : listPlaySound) {
    // Cleared before the sums, so the entry does not count itself. Unqueued plays count wherever
    // they stand in the list, queued ones only ahead of it: with 3 and 5 seconds left unqueued,
    // and queued clips of 2 and 1 ahead, the wait is 5 + 3 = 8.
    if (entry.get() == &sound) isAhead = false;
    // A play that Fade has touched no longer holds up the queue, so a voice queued after one that
    // cut in waits for that one and not for those it is fading out.
    if (entry->selfAudioType != sound.selfAudioType || entry->startFadeOut) continue;
    if (!entry->isAddToStack) {
      longest = std::max(longest, RemainingTime(*entry));
    } else if (isAhead) {
      queued += RemainingTime(*entry);
    }
  }
  return longest + queued;
}

void AudioController::Start(const Entry& sound) {
  if (sound->isStarted) return;
  // Set before the delay runs, because PlayNext can find the same entry again while it waits or
  // sounds; the test above then keeps it from playing twice.
  sound->isStarted = true;
  PlaySoundWithDelay(sound->delay, sound, Call(&AudioController::OnPlayComplete));
}

void AudioController::PlaySoundWithDelay(float delay, const Entry& sounToPlay,
                                         const AudioCallback& callback) {
  AfterRealTime(delay, [this, sounToPlay, callback] { PlaySoundWithCallback(*sounToPlay, callback); });
}

void AudioController::PlaySoundWithCallback(PlaySoundClass& sounToPlay, const AudioCallback& callback) {
  // The entry may have been dropped or faded out during its delay. The waiting lambda shares
  // ownership, so the entry itself still exists and only its source is gone.
  if (!sounToPlay.audioSource) return;
  if (sounToPlay.isLoop) {
    sounToPlay.audioSource->Play();
    return;
  }
  sounToPlay.audioSource->PlayOnce();
  sounToPlay.timePlayBegin = clocks::FixedTime();
  DelayedCallback(sounToPlay.audioSource, sounToPlay.length, callback);
}

void AudioController::DelayedCallback(Ref<AudioSource> source, float time, const AudioCallback& callback) {
  AfterRealTime(time, [source, callback] { callback(source); });
}

// In the next step at the earliest.
void AudioController::AfterRealTime(float seconds, std::function<void()> action) {
  StartRoutine([end = clocks::RealTime() + seconds, asked = clocks::StepCount(), action = std::move(action)] {
    // Returning false keeps the routine waiting, true ends it. With 0 seconds the time test passes
    // at once, and the step count alone holds the action back.
    if (clocks::StepCount() == asked || clocks::RealTime() < end) return false;
    action();
    return true;
  });
}

void AudioController::OnPlayComplete(Ref<AudioSource> audioSource) {
  AUDIO_TYPE kind = AUDIO_TYPE::none;
  // Both the end-of-clip timer and a fade-out can arrive here for one source. The later call
  // matches no entry, so the kind stays none and PlayNext finds nothing to start.
  for (const Entry& entry : listPlaySound) {
    if (!entry->audioSource || entry->audioSource != audioSource) continue;
    kind = entry->selfAudioType;
    entry->audioSource->Destroy();
  }
  // Relies on a reference to a destroyed source testing false, and so also removes entries that
  // lost their source in another way.
  std::erase_if(listPlaySound, [](const Entry& entry) { return !entry->audioSource; });
  PlayNext(kind);
}

void AudioController::PlayNext(AUDIO_TYPE audioType) {
  const auto next = std::ranges::find_if(listPlaySound, [audioType](const Entry& entry) {
    return entry->isAddToStack && entry->selfAudioType == audioType;
  });
  // The first queued entry may be one that already plays, in which case Start ignores it and those
  // behind it go on waiting. One still blocked by an unqueued play is tried again when the next
  // play of its kind completes.
  if (next != listPlaySound.end() && GetTimeToPlay(**next) == 0) Start(*next);
}

// --- Choosing entries

AudioController::Selection AudioController::Select(VOICE_TYPE type) {
  return {.kind = AUDIO_TYPE::voice, .voice = type};
}
AudioController::Selection AudioController::Select(SOUND_TYPE type) {
  return {.kind = AUDIO_TYPE::sound, .sound = type};
}
AudioController::Selection AudioController::Select(MUSIC_TYPE type) {
  return {.kind = AUDIO_TYPE::music, .music = type};
}

bool AudioController::Selection::Matches(const PlaySoundClass& entry) const {
  if (entry.selfAudioType != kind) return false;
  if (kind == AUDIO_TYPE::voice) return voice == VOICE_TYPE::ALL || voice == entry.selfVoiceType;
  if (kind == AUDIO_TYPE::sound) return sound == SOUND_TYPE::ALL || sound == entry.selfSoundType;
  return music == MUSIC_TYPE::ALL || music == entry.selfMusicType;
}

std::vector<AudioController::Entry> AudioController::Matching(const Selection& which) const {
  std::vector<Entry> found;
  for (const Entry& entry : listPlaySound) {
    if (which.Matches(*entry)) found.push_back(entry);
  }
  return found;
}

// --- Fades and volumes

void AudioController::DropIfQueued(Entry entry) {
  // A queued play that is still waiting out its delay has no timePlayBegin either, so it is
  // dropped too. The entry is passed by value and so outlives its removal from the list.
  if (!entry->isAddToStack || entry->timePlayBegin || !entry->audioSource) return;
  entry->audioSource->Destroy();
  std::erase(listPlaySound, entry);
}

void AudioController::Fade(const Selection& which, FADE_TYPE fadeType, float time, float delay) {
  if (time == kDefaultFadeTime) time = CameraFadeController::timeCameraFade;
  // Matching returns its own vector, which lets DropIfQueued erase from listPlaySound during the
  // loop. A dropped entry is then recognised by its missing source.
  for (const Entry& entry : Matching(which)) {
    DropIfQueued(entry);
    if (!entry->audioSource) continue;
    entry->startFadeOut = true;
    Callback<> onFaded;
    // Only a fade-out ends the play; after a fade-in the entry has to stay listed and sounding.
    if (fadeType == FADE_TYPE::fadeOut) onFaded = Call(&AudioController::OnPlayComplete, entry->audioSource);
    tween::StopNamed(Object(), entry->fadeName);
    tween::VolumeTo(Object(), *entry->audioSource, FadeGoal(*entry, fadeType),
                    {.time = time,
                     .delay = delay,
                     .ease = Ease::Linear,
                     .ignoreTimeScale = delay == 0,
                     .name = entry->fadeName,
                     .onComplete = onFaded});
  }
}

void AudioController::FadeOutAll() {
  // An immediate call replaces a delayed one that is still pending.
  CancelInvoke(&AudioController::FadeOutAll);
  for (const Entry& entry : std::vector(listPlaySound)) {
    DropIfQueued(entry);
    if (!entry->audioSource) continue;
    tween::VolumeTo(Object(), *entry->audioSource, 0,
                    {.time = CameraFadeController::timeCameraFade,
                     .ease = Ease::Linear,
                     .ignoreTimeScale = true,
                     .onComplete = Call(&AudioController::OnPlayComplete, entry->audioSource)});
  }
}

void AudioController::FadeOutAll(float delay) { Invoke(&AudioController::FadeOutAll, delay); }

void AudioController::FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
  // Walks the list itself, not a copy, since nothing is removed here.
  for (const Entry& entry : listPlaySound) {
    if (!entry->isLoop || entry->selfAudioType != audioType || !entry->audioSource) continue;
    tween::StopNamed(Object(), entry->fadeName);
    tween::VolumeTo(Object(), *entry->audioSource, FadeGoal(*entry, fadeType),
                    {.time = time, .ease = Ease::Linear, .ignoreTimeScale = true, .name = entry->fadeName});
  }
}

void AudioController::SetSourceVolumes(const Selection& which, float volume) {
  for (const Entry& entry : Matching(which)) {
    if (entry->audioSource) entry->audioSource->SetVolume(volume);
  }
}

// --- Queries

float AudioController::GetSoundPlayEnd(SOUND_TYPE type) const {
  const auto plays = Matching(Select(type));
  if (plays.empty()) return 0;
  const PlaySoundClass& latest = *plays.back();
  // Before the play begins, its start is estimated without any wait in the queue: added at 10 with
  // a delay of 0.5 and a clip of 2, it has 1.5 seconds left at 11.
  const float begin = latest.timePlayBegin.value_or(latest.timeAdded + latest.delay);
  return std::max(0.f, begin + latest.length - clocks::FixedTime());
}

float AudioController::GetVoicesPlayEnd() const {
  PlaySoundClass lastInLine;
  lastInLine.selfAudioType = AUDIO_TYPE::voice;
  lastInLine.isAddToStack = true;
  return GetTimeToPlay(lastInLine);
}

float AudioController::GetVoiceLength(VOICE_TYPE type) const {
  // Looks at the setting only, so a voice refused through SetVoiceAllow still reports its length.
  return ConfigMain::isPlayVoice ? LengthAt(VoicePath(type)) : 0;
}

float AudioController::GetSoundLength(SOUND_TYPE type) const {
  // SoundPath draws a take anew, so for an effect with several takes this is the length of the one
  // drawn here.
  return ConfigMain::isPlaySfx ? LengthAt(SoundPath(type)) : 0;
}

// --- Switches

void AudioController::SetSxfAllow(bool flag, float delay) {
  Switch(flag ? &AudioController::AllowSfx : &AudioController::DenySfx, delay);
}

void AudioController::SetVoiceAllow(bool flag, float delay) {
  Switch(flag ? &AudioController::AllowVoice : &AudioController::DenyVoice, delay);
}

// Each switch position is a member function without parameters, so that Invoke and CancelInvoke
// can name it.
void AudioController::Switch(void (AudioController::*step)(), float delay) {
  if (delay != 0) {
    Invoke(step, delay);
    return;
  }
  CancelInvoke(step);
  (this->*step)();
}

}  // namespace pip
