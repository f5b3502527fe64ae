/*
 * Opens sound files through the platform and plays them. A source holds one playback, which a new
 * one replaces.
 */
#include "engine/audio_source.h"

#include "engine/internal/runtime.h"
#include "engine/resources.h"

namespace pip {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  const auto file = resources::Locate(path, ".opus");
  auto sound = file ? Runtime::Get().platform.OpenSound(*file) : nullptr;
  if (!sound) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = path;
  clip->sound_ = std::move(sound);
  return clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  // The volume is also kept while nothing plays, for Begin to pass on with the next playback.
  if (playback_) playback_->SetVolume(volume_);
}

void AudioSource::Begin(bool looping) {
  if (clip && IsAlive()) playback_ = Runtime::Get().platform.Play(clip->sound_, volume_, looping);
}

}  // namespace pip
