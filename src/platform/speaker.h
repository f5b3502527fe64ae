#pragma once

#include "platform/mixer.h"
#include "platform/sdl.h"

namespace pip {

// The sound device, fed by a mixer. Where there is none it takes every call and stays silent.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  Mixer& GetMixer() { return mixer_; }
  // Every sound keeps its place meanwhile.
  void SetPaused(bool paused);

 private:
  sdl::Subsystem audio_{SDL_INIT_AUDIO};
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace pip
