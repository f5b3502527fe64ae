/*
 * Plays the game's worlds to their end through Playthrough and judges the Report that comes back
 * from each Play. The Options of a run choose world, screen size, pointer, language and seed, and
 * ExpectPlayedToItsEnd is the yardstick that the suites share. The journey and the laps play
 * several worlds on one Playthrough, so state carries over from world to world, while the toddler
 * and skipping runs play a single world on a fresh one.
 */
#include "playtest/playthrough.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/audio_source.h"
#include "engine/scene.h"
#include "framework/config/config_main.h"
#include "journey/hero/bat_controller.h"
#include "journey/level/animals_resume_observer.h"

namespace pip::playtest {

// GoogleTest finds this by argument-dependent lookup, so it must stay outside the unnamed
// namespace. A failing run is then named by its command.
void PrintTo(const Options& options, std::ostream* out) { *out << options.Command(); }

namespace {

constexpr Vec2 kSizes[] = {{1024, 768}, {1280, 800}, {2340, 1080}};

void ExpectPlayedToItsEnd(const Report& report) {
  const std::map<std::string, std::string> next = {
      {"Afrika", "Sea"}, {"Sea", "Autumn"}, {"Autumn", "Winter"}, {"Winter", "Afrika"}};
  // Fatal, since the checks below say little about a play that got stuck. It leaves this function
  // but not the calling test, which is why the journey wraps the call in ASSERT_NO_FATAL_FAILURE.
  ASSERT_EQ(report.stuck, "");
  EXPECT_EQ(report.errors, 0);
  EXPECT_EQ(report.arrived, next.at(report.world));
  EXPECT_GE(report.items, 5);
  const std::map<std::string, std::vector<std::string>> animals = {
      {"Afrika", {"AFRICA_ELEPHANT", "AFRICA_GIRAFFE", "AFRICA_MONKEY", "AFRICA_ZEBRA"}},
      {"Autumn", {"AUTUMN_WOLF", "AUTUMN_HEDGEHOG", "AUTUMN_SQUIRREL", "AUTUMN_RABBIT"}},
      {"Sea", {"SEA_FISH", "SEA_JELLYFISH", "SEA_LEMUR", "SEA_TURTLE"}},
      {"Winter", {"WINTER_ANT", "WINTER_BEAR", "WINTER_FOX", "WINTER_YAK"}}};
  if (const auto healed = animals.find(report.world); healed != animals.end()) {
    EXPECT_THAT(report.healed, ::testing::UnorderedElementsAreArray(healed->second));
    EXPECT_EQ(report.figures, 3);
  }
}

// Both pointers at every size, each run with a seed and a language of its own.
std::vector<Options> OnEveryDevice(Options options) {
  std::vector<Options> runs;
  for (const Vec2 size : kSizes) {
    for (const bool touch : {true, false}) {
      options.size = size;
      options.touch = touch;
      // The seed is raised before it is used: starting from 100, the six runs get 101 to 106, and
      // the remainder by the number of languages picks the language.
      options.language =
          ConfigMain::LanguagesSupported[++options.seed % ConfigMain::LanguagesSupported.size()];
      runs.push_back(options);
    }
  }
  return runs;
}

std::vector<Options> ToddlerRuns() {
  std::vector<Options> runs = OnEveryDevice({.seed = 100, .toddler = true});
  for (const GAME_LIST world : {GAME_LIST::Sea, GAME_LIST::Autumn, GAME_LIST::Winter}) {
    // The size is read before the push, so these three runs get the seeds 6, 7 and 8.
    runs.push_back({.world = world, .seed = static_cast<std::uint32_t>(runs.size()), .toddler = true});
  }
  return runs;
}

using JourneyTest = ::testing::TestWithParam<Options>;

TEST_P(JourneyTest, LeadsFromTheMenuThroughAllFourWorldsAndBackToAfrica) {
  Playthrough game(GetParam());
  for (const GAME_LIST world : kWorlds) ASSERT_NO_FATAL_FAILURE(ExpectPlayedToItsEnd(game.Play(world)));
}

INSTANTIATE_TEST_SUITE_P(, JourneyTest, ::testing::ValuesIn(OnEveryDevice({})));

using WithToddlerTest = ::testing::TestWithParam<Options>;

TEST_P(WithToddlerTest, TheWorldCanStillBeFinished) { ExpectPlayedToItsEnd(Playthrough(GetParam()).Play()); }

INSTANTIATE_TEST_SUITE_P(, WithToddlerTest, ::testing::ValuesIn(ToddlerRuns()));

using SkippingTest = ::testing::TestWithParam<std::tuple<GAME_LIST, bool>>;

TEST_P(SkippingTest, EveryMeetingCanBeFinishedAtASecondTry) {
  const auto [world, touch] = GetParam();
  Playthrough game({.world = world, .touch = touch, .skipFirst = true});
  std::set<const SceneObject*> skipped;
  game.GetSession().afterStep.emplace_back([&] {
    if (!Bat_Controller::instance || TheBat().IsActive()) return;
    // This runs after each step and meets the same observers again and again; a set of addresses
    // counts each object once.
    for (const auto* observer : FindAll<AnimalsResumeObserver>()) skipped.insert(&observer->Object());
  });
  ExpectPlayedToItsEnd(game.Play());
  EXPECT_EQ(skipped.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(ByTouch, SkippingTest,
                         ::testing::Combine(::testing::ValuesIn(kWorlds), ::testing::Bool()));

TEST(Laps, TwentyLeaveMemoryTexturesAndSoundsWhereTwoDid) {
  // Every road is laid anew, with a few decorations more or less.
  constexpr double kHeapSlack = 300'000;
  Playthrough game({});
  HeadlessPlatform& machine = game.GetSession().Machine();
  const auto afterLaps = [&](int laps) {
    // Each call goes on from the worlds already played: 2 laps are 8 worlds, and 18 more laps
    // bring the total to 20.
    for (int world = 0; world < 4 * laps; ++world) ExpectPlayedToItsEnd(game.Play(kWorlds[world % 4]));
    machine.ForgetPlayed();
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so both are
    // needed to notice large allocations.
    const auto heap = mallinfo2();
    return std::pair(
        std::vector<std::size_t>{FindAll<AudioSource>().size(), std::size_t(machine.LivePlaybacks()),
                                 std::size_t(machine.LiveTextures())},
        static_cast<double>(heap.uordblks + heap.hblkhd));
  };
  const auto [early, earlyHeap] = afterLaps(2);
  const auto [late, lateHeap] = afterLaps(18);
  EXPECT_EQ(late, early);
  EXPECT_NEAR(lateHeap, earlyHeap, kHeapSlack);
  std::printf("sources, playbacks, textures: %zu %zu %zu; heap %.0f, then %.0f\n", late[0], late[1], late[2],
              earlyHeap, lateHeap);
}

}  // namespace
}  // namespace pip::playtest
