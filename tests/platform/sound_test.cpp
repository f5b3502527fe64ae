/*
 * Checks that Opus files are opened, measured and refused rightly, and that the mixer plays,
 * loops, fades and adds them up. The mixer tests pull samples by hand, so time passes only as
 * frames are asked for. They judge the sound by its peak and by its largest step between frames.
 */
#include <gtest/gtest.h>
#include <opusfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "paths/paths.h"
#include "platform/mixer.h"
#include "platform/sound_file.h"

namespace pip {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

// A tenth of a second of 200 Hz at half of full scale.
fs::path Tone() { return SourceFolder() / "tests/platform/tone.opus"; }
// A tenth of a second at 48000 frames a second.
constexpr int kToneFrames = 4800;

Samples Mix(Mixer& mixer, int frames) {
  Samples out(frames * Mixer::kChannels);
  mixer.Mix(out);
  return out;
}

float Peak(const Samples& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Channels are interleaved, so each sample is compared with the one kChannels earlier, the same
// channel in the frame before.
float LargestJump(const Samples& samples) {
  float jump = 0;
  for (std::size_t i = Mixer::kChannels; i < samples.size(); ++i) {
    jump = std::max(jump, std::abs(samples[i] - samples[i - Mixer::kChannels]));
  }
  return jump;
}

TEST(SoundFile, AgreesWithTheDecoderOnTheLengthOfEveryRecording) {
  int clips = 0;
  for (const auto& entry : fs::recursive_directory_iterator(BuiltResources())) {
    if (entry.path().extension() != ".opus") continue;
    ++clips;
    const std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> decoder(
        op_open_file(entry.path().c_str(), nullptr), op_free);
    const auto sound = SoundFile::Open(entry.path());
    ASSERT_TRUE(sound && decoder) << entry.path();
    // Opus decodes at 48000 frames a second; -1 asks for the total over the whole file.
    EXPECT_FLOAT_EQ(sound->Length(), op_pcm_total(decoder.get(), -1) / 48000.f) << entry.path();
  }
  EXPECT_GT(clips, 0);
}

TEST(SoundFile, RefusesWhatIsMissingForeignOrCutShort) {
  const fs::path file = ::testing::TempDir() + "sound_test_" + std::to_string(getpid());
  // The first path does not exist yet, so this must come before the copy below.
  for (const fs::path& other : {file, SourceFolder(), SourceFolder() / "CMakeLists.txt"}) {
    EXPECT_FALSE(SoundFile::Open(other)) << other;
  }
  fs::copy_file(Tone(), file);
  EXPECT_TRUE(SoundFile::Open(file));
  // Cuts the file by one byte at a time, down to nothing.
  for (auto size = fs::file_size(file); size-- > 0;) {
    fs::resize_file(file, size);
    EXPECT_FALSE(SoundFile::Open(file)) << size;
  }
  fs::remove(file);
}

TEST(Mixer, PlaysASoundOnceAndALoopWithoutAGap) {
  const auto tone = SoundFile::Open(Tone());
  Mixer mixer;
  // Held though not used again, since letting go of a playback ends its sound.
  const auto single = mixer.Play(*tone, 1, false);
  const Samples once = Mix(mixer, kToneFrames);
  EXPECT_NEAR(Peak(once), 0.5, 0.05);
  EXPECT_EQ(Peak(Mix(mixer, 1000)), 0);

  const auto loop = mixer.Play(*tone, 1, true);
  const Samples thrice = Mix(mixer, 3 * kToneFrames);
  for (std::size_t i = 0; i < thrice.size(); ++i) ASSERT_NEAR(thrice[i], once[i % once.size()], 0.001) << i;
}

TEST(Mixer, ChangesVolumeAndStopsWithoutAClick) {
  Mixer mixer;
  auto playback = mixer.Play(*SoundFile::Open(Tone()), 1, false);
  Samples heard;
  const auto listen = [&](int frames) { std::ranges::copy(Mix(mixer, frames), std::back_inserter(heard)); };
  // At 200 Hz a period is 240 frames, so 1020 frames are four and a quarter periods. Each later
  // 480 is two whole ones, so every change falls where a sudden cut would jump the furthest.
  listen(1020);  // ends on a crest, as do the next
  playback->SetVolume(0.5);
  listen(480);
  listen(480);
  EXPECT_NEAR(Peak({heard.end() - 480, heard.end()}), 0.25, 0.03);
  playback.reset();
  listen(480);
  // The tone itself moves by about 0.013 a frame at most, while a cut from 0.25 to nothing would
  // jump by 0.25.
  EXPECT_LT(LargestJump(heard), 0.05);
  EXPECT_EQ(Peak(Mix(mixer, 480)), 0);
}

TEST(Mixer, AddsSoundsUpWithinFullScaleAndSkipsOneThatHasGone) {
  Mixer mixer;
  std::vector<std::unique_ptr<Playback>> playing;
  playing.push_back(mixer.Play(SoundFile("gone.opus", 1), 1, true));
  for (int i = 0; i < 4; ++i) playing.push_back(mixer.Play(*SoundFile::Open(Tone()), 1, false));
  const float peak = Peak(Mix(mixer, 2000));
  // Four tones of 0.5 in step would reach 2, so the mixer must hold them at full scale.
  EXPECT_GT(peak, 0.95);
  EXPECT_LE(peak, 1);
}

}  // namespace
}  // namespace pip
