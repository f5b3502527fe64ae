/*
 * Connects the mixer to SDL's audio device, which asks for samples through Feed on a thread of its
 * own.
 */
#include "platform/speaker.h"

#include "engine/log.h"

namespace pip {
namespace {

// 21 ms: prompt enough for a tap, and long enough to open several files in one go.
constexpr int kBufferFrames = 1024;

void Feed(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

void Speaker::Open() {
  // Set even when opening fails, so a missing device is not tried again.
  if (audio_) return;
  audio_.emplace(SDL_INIT_AUDIO);
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = Feed,
                             .userdata = &mixer_};
  if (audio_->Running()) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!device_) LogInfo("No sound device: playing silently");
  // SDL opens devices paused, so this starts the sound, unless a pause was asked for earlier.
  SetPaused(paused_);
}

Speaker::~Speaker() {
  // Closing ends the callbacks before the mixer they use is destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::SetPaused(bool paused) {
  paused_ = paused;
  if (device_) SDL_PauseAudioDevice(device_, paused);
}

}  // namespace pip
