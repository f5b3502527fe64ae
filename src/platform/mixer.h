#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/platform.h"
#include "platform/sound_file.h"

namespace pip {

// Streams any number of sounds into one. Files are opened and decoded only in Mix, so the thread that plays
// never waits for either.
class Mixer {
 public:
  static constexpr int kChannels = 2;

  // The playback may outlive the mixer.
  std::unique_ptr<Playback> Play(const SoundFile& sound, float volume, bool loop);

  // Fills `out` with the next interleaved samples, all within [-1, 1]. Called on the audio thread.
  void Mix(std::span<float> out);

 private:
  class Voice;
  class Control;

  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> starting_;  // under the mutex
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<float> decoded_;
};

}  // namespace pip
