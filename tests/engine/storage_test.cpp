/*
 * Covers what the game keeps on or reads from the disk, namely preferences and resources, and what
 * it asks of the device. Preferences live in memory until Save writes them, and Restart starts the
 * engine again on the same files, which is how the tests see what really reached the disk. Several
 * tests damage files, block a folder or kill a saving process, and check that the loss stays
 * small.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio_source.h"
#include "engine/device.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/texture.h"
#include "platform/image_file.h"
#include "support/engine_test.h"

namespace pip {
namespace {

class StorageTest : public EngineTest {
 protected:
  StorageTest() {
    options.device.preferencesFile = Scratch() / "home" / "preferences";
    Restart();
  }
};

TEST_F(StorageTest, PreferencesOutliveTheRunOnlyOnceSaved) {
  preferences::SetInt("count", -3);
  // An equals sign, a line break and a percent sign would each upset a plain file of key=value
  // lines, so they must be escaped on the way out and restored on the way in.
  preferences::SetString("a=b", "two\nlines 100%");
  preferences::Save();
  // Not saved, so the Restart brings back -3.
  preferences::SetInt("count", 4);
  Restart();
  EXPECT_EQ(preferences::GetInt("count"), -3);
  EXPECT_EQ(preferences::GetString("a=b"), "two\nlines 100%");
  EXPECT_EQ(preferences::GetInt("a=b"), std::nullopt);
}

TEST_F(StorageTest, DamagedPreferencesCostOnlyTheDamagedLines) {
  // The save creates the folder, which the stream below would not do.
  preferences::Save();
  std::ofstream(options.device.preferencesFile)
      << "first=1\n\xff\xfe junk\nbad=%Z\nhuge=99999999999\nlast=2\ncut=12";
  Restart();
  EXPECT_EQ(preferences::GetInt("first"), 1);
  EXPECT_EQ(preferences::GetInt("last"), 2);
  EXPECT_FALSE(preferences::GetString("bad") || preferences::GetInt("huge") || preferences::GetInt("cut"));
}

TEST_F(StorageTest, PreferencesWrittenWithAByteOrderMarkOrCarriageReturnsAreRead) {
  preferences::Save();
  // The literal is split because a hexadecimal escape takes in each hex digit that follows, and
  // the f of first is one.
  for (const std::string_view text : {"\xEF\xBB\xBF"
                                      "first=1\nlast=2\n",
                                      "first=1\r\nlast=2\r\n",
                                      "\xEF\xBB\xBF"
                                      "first=1\r\nlast=2\r\n"}) {
    std::ofstream(options.device.preferencesFile) << text;
    Restart();
    EXPECT_EQ(preferences::GetInt("first"), 1) << text;
    EXPECT_EQ(preferences::GetInt("last"), 2) << text;
  }
}

TEST_F(StorageTest, UnwritablePreferencesAreReportedAndKeptForTheRun) {
  // A plain file takes the folder's name, so the folder cannot be made and the save must fail.
  std::ofstream(Scratch() / "home") << "a file where the folder should be";
  preferences::SetInt("count", 1);
  preferences::Save();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(preferences::GetInt("count"), 1);
}

TEST_F(StorageTest, AKillDuringASaveLeavesAWholeFile) {
  // Makes each save long enough for a kill to land in the middle of it.
  const std::string ballast(200000, 'x');
  preferences::SetString("ballast", ballast);
  preferences::Save();
  for (int round = 0; round < 15; ++round) {
    const pid_t saver = fork();
    while (saver == 0) preferences::Save();
    // Waits from 2 to about 20 milliseconds, so that the kills strike at different moments of a
    // save.
    usleep(2000 + 1300 * round);
    kill(saver, SIGKILL);
    // The saver must be gone for good before the Restart, because a start spares the drafts of
    // processes that still run.
    waitpid(saver, nullptr, 0);
    Restart();
    // Compared by hand so that a failure does not print 200,000 characters.
    ASSERT_TRUE(preferences::GetString("ballast") == ballast) << "round " << round;
  }
  // Each start clears the drafts of the killed savers.
  for (const auto& entry : std::filesystem::directory_iterator(Scratch() / "home")) {
    EXPECT_EQ(entry.path().filename(), "preferences");
  }
}

TEST_F(StorageTest, AStartKeepsTheDraftsOfGamesThatStillRun) {
  const pid_t gone = fork();
  // Leaves without running exit handlers, which belong to the parent's test run. Once the parent
  // has waited for it, its number stands for no running process.
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  preferences::Save();
  const std::filesystem::path file = options.device.preferencesFile;
  const auto draft = [&file](const std::string& writer) { return file.string() + ".new" + writer; };
  // Three writers: one that has ended, this very process, and a name that is no process number.
  // Only the draft of the first may be cleared.
  for (const std::string& writer : {std::to_string(gone), std::to_string(getpid()), std::string("x1")}) {
    std::ofstream(draft(writer)) << "half=";
  }
  Restart();
  EXPECT_FALSE(std::filesystem::exists(draft(std::to_string(gone))));
  EXPECT_TRUE(std::filesystem::exists(draft(std::to_string(getpid()))));
  EXPECT_TRUE(std::filesystem::exists(draft("x1")));
}

TEST_F(StorageTest, ResourcesStayInTheirFolderAndGarbledOnesCountAsMissing) {
  const auto folder = Scratch() / "resources";
  std::filesystem::create_directories(folder / "Texts");
  // The file does exist, so the failures below come from the path being refused and not from a
  // missing file.
  std::ofstream(Scratch() / "secret.txt") << "secret";
  for (const char* file : {"Texts/hello.txt", "bad.png", "bad.opus"}) std::ofstream(folder / file) << "hello";
  options.device.resourceFolder = folder;
  Restart();

  for (const std::string& path : {(Scratch() / "secret").string(), std::string("../secret"),
                                  std::string("Texts/../../secret"), std::string("Texts/")}) {
    EXPECT_FALSE(resources::Load(path)) << path;
    // A refused path is done at once, without waiting for a step as the good path below does.
    EXPECT_TRUE(resources::LoadInBackground(path)->done) << path;
  }
  // The bytes load, but they are no picture, so it is the decoding that fails.
  EXPECT_FALSE(Texture::Decode(*resources::Load("bad")));
  EXPECT_FALSE(AudioClip::Load("bad"));

  const auto text = resources::LoadInBackground("Texts/hello");
  const auto image = resources::LoadInBackground("bad");
  EXPECT_FALSE(text->done);
  Step();
  ASSERT_TRUE(text->done && image->done);
  EXPECT_EQ(text->asset->bytes, "hello");
  EXPECT_FALSE(image->asset);
}

TEST_F(StorageTest, ImagesLoadedInTheBackgroundArriveOnTheDeviceOrCountAsMissing) {
  const auto folder = Scratch() / "resources";
  std::filesystem::create_directories(folder);
  // Noise, so that the garbled bytes fall among the rows and several bands come before them.
  Image tall{300, 400, {}};
  // Unsigned arithmetic wraps, and the top byte of the product serves as the pixel byte, so the
  // image is the same on each run.
  for (std::uint32_t at = 0; at < 300 * 400 * 4; ++at) tall.pixels.push_back((at * 2654435761u) >> 24);
  ASSERT_TRUE(WritePng(tall, folder / "tall.png"));
  std::ifstream in(folder / "tall.png", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Eight bytes replace eight, so the file keeps its length and goes wrong only in the middle.
  std::ofstream(folder / "garbled.png", std::ios::binary) << bytes.replace(bytes.size() / 2, 8, "garbled!");
  options.device.resourceFolder = folder;
  options.draws = true;
  Restart();

  const auto image = resources::LoadInBackground("tall");
  const auto garbled = resources::LoadInBackground("garbled");
  Step();
  ASSERT_TRUE(image->done && garbled->done);
  EXPECT_FALSE(garbled->asset);
  ASSERT_TRUE(image->asset);
  // The asset carries no file bytes any more, yet Decode still gives a texture of the full size.
  EXPECT_TRUE(image->asset->bytes.empty());
  const auto texture = Texture::Decode(*image->asset);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 300);
  EXPECT_EQ(texture->Height(), 400);
}

TEST_F(StorageTest, MemoryIsSparedUntilTheSceneEnds) {
  scenes::Register("Next", [] {});
  EXPECT_FALSE(engine->Draw().spareMemory);
  // The wish outlasts the step and is dropped when the next scene is loaded.
  device::SpareMemory();
  Step();
  EXPECT_TRUE(engine->Draw().spareMemory);
  scenes::Load("Next");
  Step();
  EXPECT_FALSE(engine->Draw().spareMemory);
}

TEST_F(StorageTest, OnlyLinksWithASchemeAreOpened) {
  // A scheme starts with a letter, goes on with letters, digits, plus, minus or dot, and ends at a
  // colon. These lack the colon, start wrongly, or have a slash or a space before it.
  for (const char* refused : {"--help", "", "org.example.game", "-x:y", "1a:b", ":x", "docs/a:b", "a b:c"}) {
    device::OpenUrl(refused);
  }
  const std::string mail = "mailto:?subject=" + device::EscapeUrl("a b+é&");
  for (const std::string& opened :
       {mail, std::string("appmarket://details?id=x"), std::string("a.b-c+d:e")}) {
    device::OpenUrl(opened);
  }
  // A space turns into a plus, so a real plus has to become %2B, and the accented letter is
  // escaped as its two UTF-8 bytes.
  EXPECT_THAT(platform->OpenedUrls(), ::testing::ElementsAre("mailto:?subject=a+b%2B%C3%A9%26",
                                                             "appmarket://details?id=x", "a.b-c+d:e"));
  EXPECT_THAT(errors, ::testing::SizeIs(8));
}

}  // namespace
}  // namespace pip
