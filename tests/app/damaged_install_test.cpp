#include <gmock/gmock.h>
#include <stdlib.h>

#include <fstream>

#include "engine/resources.h"
#include "paths/paths.h"
#include "platform/image_file.h"
#include "playtest/playthrough.h"

namespace pip::playtest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::StartsWith;

enum class Damage { Deleted, Emptied, CutInHalf, Junk, SmallerPicture };

// A file of the game's resources and what becomes of it. A game that cannot do without the file ends with
// `line`; else it plays on through the menu and Africa, and says `line` once in its log.
struct Case {
  const char* file;
  Damage damage;
  bool ends;
  std::string line;
};

void PrintTo(const Case& damaged, std::ostream* out) { *out << damaged.file; }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A copy of the built resources, linked rather than copied, with one file damaged.
class DamagedCopy {
 public:
  DamagedCopy(const std::string& file, Damage damage) {
    std::string folder = (fs::temp_directory_path() / "damaged-XXXXXX").string();
    folder_ = mkdtemp(folder.data());
    fs::copy(BuiltResources(), folder_, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const fs::path target = folder_ / file;
    const std::string bytes = ReadAll(target);
    fs::remove(target);  // its link, so that the built file stays whole
    if (damage == Damage::Deleted) return;
    if (damage == Damage::SmallerPicture) {
      constexpr int kSide = 64;  // larger than a placeholder
      WritePng({kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 255)}, target);
      return;
    }
    std::string junk(bytes.size(), '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
    const std::string written = damage == Damage::Emptied     ? ""
                                : damage == Damage::CutInHalf ? bytes.substr(0, bytes.size() / 2)
                                                              : junk;
    std::ofstream(target, std::ios::binary) << written;
  }
  ~DamagedCopy() { fs::remove_all(folder_); }

  const fs::path& Folder() const { return folder_; }

 private:
  fs::path folder_;
};

using DamagedInstallTest = ::testing::TestWithParam<Case>;

TEST_P(DamagedInstallTest, PlaysOnOrEndsSayingWhichFile) {
  const Case& damaged = GetParam();
  const DamagedCopy copy(damaged.file, damaged.damage);
  std::string ending;
  try {
    Playthrough game({.resources = copy.Folder()});
    const Report report = game.Play();
    ASSERT_FALSE(damaged.ends) << "played to " << report.arrived;
    EXPECT_EQ(report.stuck, "");
    EXPECT_EQ(report.arrived, "Sea");
    EXPECT_EQ(report.healed.size(), 4u);
    EXPECT_THAT(game.GetSession().ErrorLines(), ElementsAre(StartsWith(damaged.line)));
  } catch (const MissingResource& missing) {
    ending = missing.what();
  }
  EXPECT_EQ(ending, damaged.ends ? damaged.line : "");
}

std::string CannotDoWithout(const std::string& file) {
  return "cannot go on without " + file + ", which is missing or garbled";
}

// One row for each way in which a damage shows, not one for each file.
INSTANTIATE_TEST_SUITE_P(
    , DamagedInstallTest,
    ::testing::Values(
        // Pip's bones are asked for as the menu is built.
        Case{"Drawings/pip.json", Damage::Emptied, true, CannotDoWithout("Drawings/pip.json")},
        // The train is built as the first world is entered.
        Case{"Drawings/train.json", Damage::Deleted, true, CannotDoWithout("Drawings/train.json")},
        // A drawing is no use without its atlas's table: Africa's road could not be laid.
        Case{"Images/Tables/Africa_LandScape.json", Damage::CutInHalf, true,
             CannotDoWithout("Images/Tables/Africa_LandScape.json")},
        // An ornament is left out.
        Case{"Drawings/menu_life.json", Damage::Junk, false, "Drawings/menu_life.json is missing or garbled"},
        // The menu's background and an atlas give way to their plain variants.
        Case{"Images/Bg/MainMenu_Back@2x.png", Damage::Deleted, false,
             "Images/Bg/MainMenu_Back@2x.png is missing or garbled"},
        Case{"Images/Atlas/Africa_LandScape@2x.png", Damage::SmallerPicture, false,
             "Images/Atlas/Africa_LandScape@2x.png is 64x64 pixels, where its table says "},
        Case{"Images/Placeholders/Bat.png", Damage::Junk, false,
             "Images/Placeholders/Bat.png is missing or garbled"},
        Case{"Localization/en/popupsLocalizable-en.txt", Damage::Deleted, false,
             "Localization/en/popupsLocalizable-en.txt is missing or garbled"},
        Case{"Sounds/Effects/animal_happy_elephant.opus", Damage::CutInHalf, false,
             "Sounds/Effects/animal_happy_elephant.opus is missing or garbled"}));

}  // namespace
}  // namespace pip::playtest
