#pragma once

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/scene_object.h"

namespace pip {

class AudioClip {
 public:
  // By resource path. None when it is missing or garbled.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  const std::string& Path() const { return path_; }
  float Length() const { return sound_->Length(); }

 private:
  friend class AudioSource;
  std::string path_;
  std::shared_ptr<DeviceSound> sound_;
};

// Plays one clip at a time, and falls silent when destroyed.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void Play() { Begin(loop); }
  void PlayOnce() { Begin(false); }
  void Stop() { playback_.reset(); }

 private:
  void OnDestroy() override { Stop(); }
  void Begin(bool looping);

  float volume_ = 1;
  std::unique_ptr<Playback> playback_;
};

}  // namespace pip
