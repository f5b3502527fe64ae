#pragma once

#include <optional>

#include "platform/mixer.h"
#include "platform/sdl.h"

namespace pip {

// The sound device, fed by a mixer. Where there is none it takes every call and stays silent.
class Speaker {
 public:
  Speaker() = default;
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Opens the device, the first time. Opening takes a while, so a window does it once its first picture is
  // shown; the sounds played until then start with it, as the mixer is first asked for them.
  void Open();
  Mixer& GetMixer() { return mixer_; }
  // Every sound keeps its place meanwhile.
  void SetPaused(bool paused);

 private:
  std::optional<sdl::Subsystem> audio_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool paused_ = false;
};

}  // namespace pip
