/*
 * Plays voices, effects and music through one controller on a simulated platform and checks what
 * sounds, how loudly and for how long. The free functions such as PlayVoice reach the same
 * controller that the fixture holds as audio. Tests move time with Run or Step, then read the
 * controller's entries, the platform's count of live playbacks and the list of clips played. A
 * default fade takes 0.6 seconds, on which many of the waits below rest.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "framework/audio/play.h"
#include "framework/config/config_main.h"
#include "support/engine_test.h"

namespace pip {

namespace {

using ::testing::ElementsAre;
using FADE_TYPE = AudioController::FADE_TYPE;

// Each of these has one take, which outlasts a fade.
constexpr VOICE_TYPE kFirst = VOICE_TYPE::MENU_BAT;
constexpr VOICE_TYPE kSecond = VOICE_TYPE::MENU_CHOOSE;
constexpr VOICE_TYPE kThird = VOICE_TYPE::MENU_LETTERS;
constexpr SOUND_TYPE kTrain = SOUND_TYPE::TRAIN;
constexpr float kClose = 0.05f;  // three steps

class AudioTest : public EngineTest {
 protected:
  // Takes a position in the list of entries, not an id. When an earlier entry is dropped, the
  // later ones move up.
  float Volume(int entry) const { return audio.Entries().at(entry)->audioSource->Volume(); }

  AudioController& audio = NewObject("audio").Add<AudioController>();
};

TEST_F(AudioTest, QueuedVoicesFollowEachOtherAndReportWhenTheyEnd) {
  const float first = VoiceLength(kFirst), second = VoiceLength(kSecond), third = VoiceLength(kThird);
  EXPECT_FLOAT_EQ(PlayVoice(kFirst), first);
  Run(0.5f);
  // The answer is the time until the queued voice ends: what is left of the first voice plus its
  // own length. The third one adds its delay of one second as well.
  EXPECT_NEAR(QueueVoice(kSecond), first - 0.5f + second, kClose);
  EXPECT_NEAR(audio.GetVoicesPlayEnd(), first - 0.5f + second, kClose);
  const float end = QueueVoice(kThird, 1);
  EXPECT_NEAR(end, first - 0.5f + second + 1 + third, kClose);

  const float asked = clocks::RealTime();
  // The condition is checked again as time advances, so it also proves that no two voices overlap
  // on the way.
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_LE(platform->LivePlaybacks(), 1);
    return !IsVoicePlaying();
  }));
  EXPECT_NEAR(clocks::RealTime() - asked, end, 2 * kClose);
  EXPECT_THAT(Played(), ElementsAre("menu_batman-en", "menu_choose-en", "menu_letters-en"));
  EXPECT_TRUE(audio.Object().GetAll<AudioSource>().empty());
}

TEST_F(AudioTest, AVoiceThatCutsInDropsTheQueueAndFadesTheRest) {
  PlayVoice(kFirst);
  QueueVoice(kSecond);
  Step(2);
  // Played rather than queued, it removes the waiting second voice and sends the first into a
  // fade.
  PlayVoice(kThird);
  EXPECT_FALSE(IsVoicePlaying(kSecond));
  Run(0.3f);
  // Half of the 0.6 second fade has passed, so the volume is 1 - 0.3 / 0.6 = 0.5.
  EXPECT_NEAR(Volume(0), 0.5f, kClose);
  EXPECT_EQ(Volume(1), 1);
  Run(0.35f);
  EXPECT_FALSE(IsVoicePlaying(kFirst));
  Run(20);
  EXPECT_THAT(Played(), ElementsAre("menu_batman-en", "menu_letters-en"));
}

TEST_F(AudioTest, AVoiceQueuedBehindAFadingOneStartsOnce) {
  PlayVoice(kFirst);
  Step(2);
  FadeOutVoices();
  // The answer is just the voice's own length, so it does not wait for the fading one.
  EXPECT_FLOAT_EQ(QueueVoice(kSecond), VoiceLength(kSecond));
  Run(20);
  EXPECT_THAT(Played(), ElementsAre("menu_batman-en", "menu_choose-en"));
}

TEST_F(AudioTest, AQueuedEffectDoesNotStrandAQueuedVoice) {
  audio.PlaySoundEffect(kTrain, true);
  QueueVoice(kFirst);
  Run(20);
  EXPECT_THAT(Played(), ElementsAre("train", "menu_batman-en"));
}

TEST_F(AudioTest, EveryPlayOfOneClipFadesOut) {
  for (int i = 0; i < 4; ++i) PlaySound(kTrain);
  // Gives the four plays time to become live. The fade must then reach all of them, not just the
  // first match.
  Step(2);
  ASSERT_EQ(platform->LivePlaybacks(), 4);
  FadeOutSound(kTrain);
  Run(0.65f);
  EXPECT_EQ(platform->LivePlaybacks(), 0);
  EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(AudioTest, ADelayIsLeftOutOfTheAnswerAndRunsOnRealTime) {
  const float length = SoundLength(kTrain);
  EXPECT_FLOAT_EQ(PlaySound(kTrain, 2), length);
  // PlaySound answers with the bare length, while the time left includes the wait of two seconds.
  EXPECT_NEAR(SoundTimeLeft(kTrain), 2 + length, 1e-4);
  EXPECT_FALSE(IsSoundPlaying(SOUND_TYPE::WING));
  // Game time stands still from here, yet the delay must run out.
  clocks::SetTimeScale(0);
  Run(2 - kClose);
  EXPECT_TRUE(Played().empty());
  Run(2 * kClose);
  EXPECT_THAT(Played(), ElementsAre("train"));
  Run(length);
  EXPECT_EQ(SoundTimeLeft(kTrain), 0);
}

TEST_F(AudioTest, AFadeInReturnsToTheTableVolumeAndRescuesMusicThatIsFadingOut) {
  PlayMusic(MUSIC_TYPE::AFRICA);
  audio.SetVolume(MUSIC_TYPE::AFRICA, 0);
  audio.FadeAudioByType(MUSIC_TYPE::AFRICA, FADE_TYPE::fadeIn);
  Run(0.3f);
  // The table volume is 0.35, and half of the fade gives 0.175.
  EXPECT_NEAR(Volume(0), 0.175f, 0.02f);
  FadeOutMusic();
  Run(0.3f);
  // Turns round a fade-out that is half done. The long run afterwards shows that the old fade no
  // longer stops the music.
  audio.FadeAudioByType(MUSIC_TYPE::AFRICA, FADE_TYPE::fadeIn);
  Run(100);
  EXPECT_FLOAT_EQ(Volume(0), 0.35f);
  EXPECT_EQ(platform->LivePlaybacks(), 1);
}

TEST_F(AudioTest, OnlyADelayedFadeWaitsForGameTime) {
  PlayMusic(MUSIC_TYPE::SEA);
  PlayMusic(MUSIC_TYPE::WINTER);
  clocks::SetTimeScale(0);
  FadeOutMusic(MUSIC_TYPE::SEA);
  FadeOutMusic(MUSIC_TYPE::WINTER, AudioController::kDefaultFadeTime, 1);
  Run(3);
  EXPECT_FALSE(IsMusicPlaying(MUSIC_TYPE::SEA));
  // The first track has faded out and left the list, so entry 0 is now WINTER, untouched because
  // its delay of 1 waits for game time.
  EXPECT_FLOAT_EQ(Volume(0), 0.3f);
  clocks::SetTimeScale(1);
  Run(1.7f);
  EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(AudioTest, ASilencedLoopStaysListedUntilEverythingIsFadedOut) {
  PlayMusic(MUSIC_TYPE::SEA);
  PlayVoice(kFirst);
  QueueVoice(kSecond);
  audio.FadeLoopAudio(AudioController::AUDIO_TYPE::music, FADE_TYPE::fadeOut, 0.1f);
  // The 0.3 is a delay: the voice is still at full volume after 0.2 seconds. All is over by 0.3 +
  // 0.6 = 0.9 seconds, and the queued voice must not start in between.
  audio.FadeOutAll(0.3f);
  Run(0.2f);
  EXPECT_EQ(Volume(0), 0);
  EXPECT_EQ(Volume(1), 1);
  Run(0.8f);
  EXPECT_TRUE(audio.Entries().empty());
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioTest, RefusedPlaysAreQuietAndMissingClipsAreLogged) {
  PlaySound(kTrain);
  AllowSoundsAndVoices(false);
  ConfigMain::isPlayMusic = false;
  EXPECT_EQ(PlaySound(SOUND_TYPE::NONE), 0);
  EXPECT_EQ(PlayVoice(kFirst), 0);
  PlayMusic(MUSIC_TYPE::SEA);
  EXPECT_EQ(audio.Entries().size(), 1u);

  // Schedules a denial one second ahead. The permission given next counts until then, after which
  // the denial still comes into force.
  audio.SetSxfAllow(false, 1);
  AllowSoundsAndVoices(true);
  EXPECT_EQ(PlaySound(SOUND_TYPE::NONE), 0);
  // Holds a single error, so the refused calls above logged nothing.
  EXPECT_THAT(errors, ElementsAre("Sounds/Effects/.opus is missing or garbled"));
  Run(1.1f);
  EXPECT_EQ(PlaySound(kTrain), 0) << "allowing does not call off a delayed denial";
}

TEST_F(AudioTest, ANumberIsNeverTakenForASwitch) {
  // Numbers and bool convert into each other silently in C++, so the argument's type must pick the
  // overload: 1 is a delay, true on a voice means queueing, 0.5 is a volume and true in the last
  // place means looping.
  audio.PlayVoice(kFirst, 1);
  audio.PlayVoice(kSecond, true);
  audio.PlaySoundEffect(kTrain, 0, 0.5);
  audio.PlaySoundEffect(kTrain, 0, true);
  const auto& plays = audio.Entries();
  EXPECT_TRUE(plays[0]->delay == 1 && !plays[0]->isAddToStack);
  EXPECT_TRUE(plays[1]->delay == 0 && plays[1]->isAddToStack);
  EXPECT_TRUE(plays[2]->volume == 0.5f && !plays[2]->isLoop);
  EXPECT_TRUE(plays[3]->volume == 1 && plays[3]->isLoop);
}

TEST_F(AudioTest, TheFirstControllerOutlivesScenesAndCallsWithoutOneAreHarmless) {
  // The scene brings a second controller, which must not take the place of the first.
  scenes::Register("Next", [] { NewObject("spare").Add<AudioController>(); });
  PlayMusic(MUSIC_TYPE::SEA);
  scenes::Load("Next");
  Step(3);
  ASSERT_EQ(AudioController::instance.Get(), &audio);
  EXPECT_EQ(platform->LivePlaybacks(), 1);

  audio.Object().Destroy();
  Step();
  // The controller behind audio is destroyed, so the checks go through the free functions alone.
  // They answer 0 and false.
  EXPECT_EQ(PlayVoice(kFirst), 0);
  EXPECT_FALSE(IsMusicPlaying());
}

}  // namespace

}  // namespace pip
