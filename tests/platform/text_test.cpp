/*
 * Checks how text is split into lines and drawn as images. The line-break cases measure a line by
 * its number of characters, so no font takes part. The drawing cases build a Typesetter on a
 * resource folder and judge its images by their size and by the sum of their pixel bytes. Two of
 * them read the game's Localization texts from disk, and one makes a temporary folder that holds
 * just two fonts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

#include "paths/paths.h"
#include "platform/line_breaks.h"
#include "platform/typesetter.h"

namespace pip {
namespace {

TEST(LineBreaks, FallWhereAReaderExpectsThem) {
  // A line has room for five characters. "a jeu" would fit, yet "jeu" moves down because its
  // question mark must not be parted from it. Likewise "おわります" is exactly five, but a line may not
  // begin with "。", so "す" goes along with it. "giraffe" has seven letters and still stays whole,
  // and empty text gives no lines at all.
  const std::pair<std::u32string, std::vector<std::u32string>> cases[] = {
      {U"to be or not", {U"to be", U"or", U"not"}},
      {U"a giraffe", {U"a", U"giraffe"}},
      {U"a\n\nb", {U"a", U"", U"b"}},
      {U"a jeu ?", {U"a", U"jeu ?"}},
      {U"你真的要退出游戏", {U"你真的要退", U"出游戏"}},
      {U"おわります。はい", {U"おわりま", U"す。はい"}},
      {U"あいうえおヶか", {U"あいうえ", U"おヶか"}},
      {U"〈あいうえ〉か", {U"〈あいう", U"え〉か"}},
      {U"请给这Pip", {U"请给这", U"Pip"}},
      {U"", {}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(BreakLines(text, [](std::u32string_view line) { return line.size() <= 5; }), lines);
  }
}

TEST(LineBreaks, CanKeepChineseAndJapanesePhrasesWhole) {
  // With room for 12, three more characters would fit after the nine of the first phrase, but the
  // break waits at its end. "おわります。" has six and overflows a room of five rather than being split.
  const struct {
    std::u32string text;
    std::size_t room;
    std::vector<std::u32string> lines;
  } cases[] = {
      {U"気に入りましたか？よろしければ", 12, {U"気に入りましたか？", U"よろしければ"}},
      {U"おわります。はい", 5, {U"おわります。", U"はい"}},
      {U"请给这Pip", 5, {U"请给这", U"Pip"}},
  };
  for (const auto& [text, room, lines] : cases) {
    const auto fits = [room](std::u32string_view line) { return line.size() <= room; };
    EXPECT_EQ(BreakLines(text, fits, Unspaced::AfterPhrases), lines);
  }
}

// Empty pixels must add nothing, or images of different sizes could not be compared. The 0.0 makes
// the sum a double; a plain 0 would add in int.
double Ink(const Image& image) { return std::accumulate(image.pixels.begin(), image.pixels.end(), 0.0); }

TEST(Typesetter, DrawsEveryLanguageAndShrinksItToFit) {
  Typesetter typesetter(BuiltResources());
  for (const std::string text :
       {"Do you really want to leave?", "Möchtest du das Spiel schließen?", "Êtes-vous sûr, mon cœur ?",
        "¿Quieres salir, pequeño niño?", "Perché è così? Sì, più tardi", "Não, avaliação é só amanhã",
        "Вы хотите выйти? Ещё нет", "你真的要退出这个游戏吗？", "ゲームを終了しますか？評価"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(typesetter.Covers(text));
    const Image roomy = typesetter.Draw({text, 40, {2000, 200}});
    const Image wrapped = typesetter.Draw({text, 40, {300, 400}});
    const Image tight = typesetter.Draw({text, 40, {150, 50}});
    EXPECT_GT(Ink(roomy), 0);
    // Wrapping neither shrinks the letters nor cuts any off.
    EXPECT_GT(wrapped.height, roomy.height);
    // Letters shrunk to 90% would leave only about 81% of the ink, far outside this margin.
    EXPECT_NEAR(Ink(wrapped) / Ink(roomy), 1, 0.01);
    EXPECT_LE(tight.width, 150);
    EXPECT_LE(tight.height, 50);
    // It ends at the size that fits, wherever it starts; cropping would not.
    EXPECT_GT(Ink(tight), 0);
    EXPECT_NEAR(Ink(typesetter.Draw({text, 400, {150, 50}})) / Ink(tight), 1, 0.01);
  }
  // Shows that Covers can say no; otherwise the checks above would prove little.
  EXPECT_FALSE(typesetter.Covers("🦒"));
}

TEST(Typesetter, WrapsIntoLinesOfLikeLength) {
  Typesetter typesetter(BuiltResources());
  const auto width = [&](const char* text) { return typesetter.Draw({text, 40, {2000, 200}}).width; };
  const float roomForThree = static_cast<float>(width("word word word") + 10);
  // Filling the first line would give three words and one, and an image three words wide. Two and
  // two make it two words wide.
  EXPECT_EQ(typesetter.Draw({"word word word word", 40, {roomForThree, 200}}).width, width("word word"));
}

TEST(Typesetter, HasEveryGlyphOfTheGamesTexts) {
  Typesetter typesetter(BuiltResources());
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BuiltResources() / "Localization")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) EXPECT_TRUE(typesetter.Covers(line)) << line;
  }
  // Without this, a folder with no files in it would pass.
  EXPECT_GT(files, 0);
}

TEST(Typesetter, SetsJapaneseInAJapaneseFontAndChineseInAnother) {
  // The process id keeps tests that run at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fonts" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "Fonts");
  for (const char* font : {"Fonts/Comfortaa-Bold.ttf", "Fonts/japanese.ttf"}) {
    std::filesystem::copy_file(BuiltResources() / font, folder / font);
  }
  {
    // The block ends the typesetter's life before its font folder is removed.
    Typesetter withoutChinese(folder);
    std::ifstream file(BuiltResources() / "Localization/ja/popupsLocalizable-ja.txt");
    for (std::string line; std::getline(file, line);) EXPECT_TRUE(withoutChinese.Covers(line)) << line;
    EXPECT_FALSE(withoutChinese.Covers("你真的要退出这个游戏吗？"));
  }
  std::filesystem::remove_all(folder);
}

TEST(Typesetter, GivesAnImageForAnyLayout) {
  Typesetter typesetter(BuiltResources());
  // The last text is not valid UTF-8: 0xff never occurs there, and 0xc3 needs a second byte, not a
  // space.
  for (const TextLayout& layout :
       {TextLayout{"", 40, {100, 100}}, {"word", 0, {0, 0}}, {"\xff\xc3 bad", 40, {3, 3}}}) {
    const Image image = typesetter.Draw(layout);
    EXPECT_GT(image.width * image.height, 0);
    EXPECT_EQ(image.pixels.size(), 4u * image.width * image.height);
  }
}

}  // namespace
}  // namespace pip
