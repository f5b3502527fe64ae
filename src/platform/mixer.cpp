#include "platform/mixer.h"

#include <opusfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace pip {
namespace {

// A jump in volume would click, so the whole range takes a hundredth of a second.
constexpr float kVolumePerFrame = 1 / (0.01f * kSampleRate);
// Louder samples are bent towards 1 instead of being clipped.
constexpr float kLimiterKnee = 0.8f;

float Limited(float sample) {
  constexpr float kHeadroom = 1 - kLimiterKnee;
  const float excess = std::abs(sample) - kLimiterKnee;
  return excess <= 0 ? sample
                     : std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

float Sane(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }

}  // namespace

// Other threads touch nothing but its two atomics.
class Mixer::Voice {
 public:
  Voice(std::filesystem::path file, float initialVolume, bool loop)
      : volume(initialVolume), file_(std::move(file)), loop_(loop), gain_(initialVolume) {}

  std::atomic<float> volume;
  std::atomic<bool> stopped = false;

  // False once it has nothing more to add.
  bool AddTo(std::span<float> out, std::span<float> scratch) {
    const bool stopping = stopped;
    if (!decoder_ && !stopping) decoder_.reset(op_open_file(file_.c_str(), nullptr));
    if (!decoder_) return false;

    const float goal = stopping ? 0 : volume.load();
    const std::size_t samples = Decode(scratch);
    for (std::size_t at = 0; at < samples; at += kChannels) {
      gain_ = std::clamp(goal, gain_ - kVolumePerFrame, gain_ + kVolumePerFrame);
      for (int channel = 0; channel < kChannels; ++channel)
        out[at + channel] += scratch[at + channel] * gain_;
    }
    if (samples < out.size() || (stopping && gain_ == 0)) decoder_.reset();
    return decoder_ != nullptr;
  }

 private:
  std::size_t Decode(std::span<float> into) {
    std::size_t filled = 0;
    bool rewound = false;  // keeps a file without samples from looping for ever
    while (filled < into.size()) {
      const int frames =
          op_read_float_stereo(decoder_.get(), &into[filled], static_cast<int>(into.size() - filled));
      if (frames == OP_HOLE) continue;
      if (frames > 0) {
        filled += frames * kChannels;
      } else if (frames < 0 || !loop_ || rewound || op_pcm_seek(decoder_.get(), 0) != 0) {
        break;
      }
      rewound = frames == 0;
    }
    return filled;
  }

  std::filesystem::path file_;
  bool loop_;
  float gain_;
  std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> decoder_{nullptr, op_free};
};

class Mixer::Control : public Playback {
 public:
  explicit Control(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}
  ~Control() override { voice_->stopped = true; }

  void SetVolume(float volume) override { voice_->volume = Sane(volume); }

 private:
  std::shared_ptr<Voice> voice_;
};

std::unique_ptr<Playback> Mixer::Play(const SoundFile& sound, float volume, bool loop) {
  auto voice = std::make_shared<Voice>(sound.Path(), Sane(volume), loop);
  const std::lock_guard lock(mutex_);
  // Without a device nothing ever mixes, and stopped voices would pile up here.
  std::erase_if(starting_, [](const auto& waiting) { return waiting->stopped.load(); });
  starting_.push_back(voice);
  return std::make_unique<Control>(std::move(voice));
}

void Mixer::Mix(std::span<float> out) {
  {
    const std::lock_guard lock(mutex_);
    voices_.insert(voices_.end(), starting_.begin(), starting_.end());
    starting_.clear();
  }
  std::ranges::fill(out, 0.f);
  decoded_.resize(out.size());
  std::erase_if(voices_, [&](const auto& voice) { return !voice->AddTo(out, decoded_); });
  std::ranges::transform(out, out.begin(), Limited);
}

}  // namespace pip
