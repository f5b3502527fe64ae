/*
 * Checks the shipped clips against the tables that name them. AllFiles gathers the file names of a
 * table, and FaultOf decodes each one and returns a word for what is wrong, or an empty text. The
 * voice tests repeat this for each supported language. The last two tests cover the lookup from a
 * type to a clip name, including the random choice between takes.
 */
#include <gmock/gmock.h>
#include <opusfile.h>

#include <fstream>
#include <set>

#include "engine/audio_source.h"
#include "engine/resources.h"
#include "framework/audio/music_define.h"
#include "framework/audio/sound_defines.h"
#include "framework/audio/voice_defines.h"
#include "framework/config/config_main.h"
#include "support/engine_test.h"

namespace pip {

namespace {

using ::testing::ElementsAre;

// A file named by several rows counts once, so the sizes checked below are numbers of distinct
// files.
template <class Type>
std::set<std::string> AllFiles(const ClipTable<Type>& table) {
  std::set<std::string> files;
  for (const auto& row : table) files.insert(row.files.begin(), row.files.end());
  return files;
}

// The sample count in the header of the file's last page. The decoder skips a damaged first or last page in
// silence, and leaves it out of its own total.
std::int64_t DeclaredSamples(const std::filesystem::path& file) {
  // In an Ogg page header the 64-bit sample position follows the four letters "OggS", a version
  // byte and a flag byte. FaultOf calls this only after the decoder has opened the file, so there
  // is a page to find.
  constexpr std::size_t kCountOffset = 6;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::int64_t count = 0;
  // Ogg stores the number with its lowest byte first, so copying the raw bytes relies on a
  // little-endian machine.
  bytes.copy(reinterpret_cast<char*>(&count), sizeof count, bytes.rfind("OggS") + kCountOffset);
  return count;
}

// Decodes the whole clip. Empty when it is sound.
std::string FaultOf(const std::string& path) {
  constexpr float kQuietestPeak = 0.02f;  // -34 dB
  const auto file = resources::Locate(path, ".opus");
  if (!file) return "missing";
  const std::unique_ptr<OggOpusFile, decltype(&op_free)> clip(op_open_file(file->c_str(), nullptr), op_free);
  if (!clip) return "undecodable";

  // Room for the longest Opus packet, 120 ms or 5760 samples at 48 kHz, in two channels.
  std::vector<float> samples(2 * 5760);
  float peak = 0;
  ogg_int64_t decoded = 0;
  // The answer counts samples per channel: 0 ends the clip and a negative number is an error. The
  // buffer size, in contrast, counts single floats, hence 2 * frames below.
  while (const int frames =
             op_read_float_stereo(clip.get(), samples.data(), static_cast<int>(samples.size()))) {
    if (frames < 0) return "undecodable";
    decoded += frames;
    // Stops looking once the clip is loud enough, but decoding goes on because the total is needed
    // below.
    for (int i = 0; peak < kQuietestPeak && i < 2 * frames; ++i) peak = std::max(peak, std::abs(samples[i]));
  }
  // The declared position includes the samples that a decoder drops at the start, and the decoded
  // total does not. With a pre-skip of 312, for example, 48000 decoded samples must match a
  // declared 48312.
  if (decoded + op_head(clip.get(), -1)->pre_skip != DeclaredSamples(*file)) return "undecodable";
  return peak < kQuietestPeak ? "silent" : "";
}

using ClipsTest = EngineTest;

TEST_F(ClipsTest, EveryMusicAndEffectIsAudible) {
  const auto musics = AllFiles(MusicDefine::Table());
  const auto effects = AllFiles(SoundDefines::Table());
  // The fixed counts catch a table that loses rows; an empty one would otherwise pass the loops
  // unseen.
  EXPECT_EQ(musics.size(), 8u);
  EXPECT_EQ(effects.size(), 99u);
  for (const auto& file : musics) EXPECT_EQ(FaultOf(MusicDefine::PathOf(file)), "") << file;
  for (const auto& file : effects) EXPECT_EQ(FaultOf(SoundDefines::PathOf(file)), "") << file;
}

class VoiceClipsTest : public EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(VoiceClipsTest, EveryTakeIsAudible) {
  const std::string& language = GetParam();
  const auto files = AllFiles(VoiceDefines::Table(language));
  // French and Italian have 201 files, German 202 and the other languages 203.
  EXPECT_EQ(files.size(), language == "fr" || language == "it" ? 201u : language == "de" ? 202u : 203u);
  for (const auto& file : files) EXPECT_EQ(FaultOf(VoiceDefines::PathOf(language, file)), "") << file;
}

// The second line cuts in as soon as Pip has reached his seat.
TEST_P(VoiceClipsTest, TheBoardingLineEndsBeforePipIsSeated) {
  constexpr float kBoardingTime = 2;
  // Looks at the first take alone, so the row must not be empty.
  const std::string file = FilesOf(VoiceDefines::Table(GetParam()), VOICE_TYPE::TRAIN_1).front();
  EXPECT_LT(AudioClip::Load(VoiceDefines::PathOf(GetParam(), file))->Length(), kBoardingTime);
}

// The language code becomes the test's name, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, VoiceClipsTest, ::testing::ValuesIn(ConfigMain::LanguagesSupported),
                         [](const auto& test) { return test.param; });

TEST_F(ClipsTest, ValuesWithoutAClipHaveNoName) {
  EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::AUTUMN_SQUIRREL_PROBLEM), "");
  EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::ALL), "");
  EXPECT_EQ(SoundDefines::GetSoundStrByType(static_cast<SOUND_TYPE>(600)), "");
  EXPECT_EQ(MusicDefine::GetMusicStrByType(MUSIC_TYPE::NONE), "");
}

TEST_F(ClipsTest, DrawsReachEveryTakeAndPraiseNeverRepeatsItself) {
  ConfigMain::OnInit();
  ConfigMain::SetCurrentLanguage("fr");
  std::set<std::string> bells, praise;
  std::string last;
  for (int i = 0; i < 200; ++i) {
    bells.insert(SoundDefines::GetSoundStrByType(SOUND_TYPE::STAR_BELL));
    // Draws of other types come between two draws of praise, so the memory of the last take must
    // survive them.
    VoiceDefines::GetVoiceStrByType(VOICE_TYPE::FALSE);
    VoiceDefines::GetVoiceStrByType(VOICE_TYPE::MENU_YES);
    const std::string take = VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE);
    ASSERT_NE(take, last);
    praise.insert(last = take);
  }
  // A set is sorted, which is why the order can be checked after random draws.
  EXPECT_THAT(bells, ElementsAre("bell_1", "bell_2", "bell_3", "bell_4", "bell_5", "bell_6"));
  EXPECT_EQ(praise.size(), 6u);

  // A language with one take of everything must not draw for ever.
  ConfigMain::SetCurrentLanguage("xx");
  // The second draw is the one that matters: its sole candidate equals the take before it.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE), "Good_01-xx");
}

}  // namespace

}  // namespace pip
