/*
 * Covers the language choice, stored preferences, localized texts and store links. Preferences and
 * text files are written to a scratch place and read back through the same classes that the game
 * uses, while links are collected by the simulated platform instead of being opened.
 */
#include "engine/preferences.h"
#include "framework/config/config_main.h"
#include "framework/config/settings.h"
#include "framework/i18n/localization.h"
#include "framework_test.h"

namespace pip {

namespace {

using ::testing::ElementsAre;
using STORE_TYPE = StoreController::STORE_TYPE;

struct LanguageCase {
  const char* name;
  const char* locale;
  const char* stored;
  const char* expected;
  // Only the last case names another store, so the others can leave this out.
  STORE_TYPE store = STORE_TYPE::googlePlay;
};

// The part of the locale before the underscore decides, with exceptions: "uk" gives "ru", and
// "zh_CN" gives "en" although a bare "zh" is accepted. Unsupported or absent locales end at "en".
constexpr LanguageCase kLanguageCases[] = {
    {"Device", "pt_BR", "", "pt"},
    {"Ukrainian", "uk_UA", "", "ru"},
    {"Unsupported", "ko_KR", "", "en"},
    {"NoLocale", "", "", "en"},
    {"PlainChinese", "zh", "", "zh"},
    {"SimplifiedChinese", "zh_CN", "", "en"},
    {"Stored", "de_DE", "fr", "fr"},
    {"StoredUnknown", "de_DE", "Klingons", "Klingons"},
    {"StoredPath", "de_DE", "../en", "de"},
    {"StoredShort", "de_DE", "e", "de"},
    {"StoredLong", "de_DE", "ninechars", "de"},
    {"StoredAccent", "de_DE", "fé", "de"},
    {"DeviceMakersEdition", "de_DE", "fr", "en", STORE_TYPE::lumitab},
};

class LanguageTest : public EngineTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, IsChosenWithoutBeingStored) {
  const LanguageCase& given = GetParam();
  options.device.locale = given.locale;
  // The locale is set in the options first, so that the restarted engine starts with it.
  Restart();
  // Skips the write for an empty text, which leaves the key absent rather than stored as empty.
  if (*given.stored) preferences::SetString("currentLanguage", given.stored);
  StoreController::_storeType = given.store;
  EXPECT_EQ(ConfigMain::CurrentLanguage(), given.expected);
  EXPECT_EQ(ConfigMain::GetString("currentLanguage", ""), given.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& test) { return test.param.name; });

using ConfigTest = FrameworkTest;

TEST_F(ConfigTest, WritesReachTheNextRun) {
  options.device.preferencesFile = Scratch() / "preferences";
  Restart();
  ConfigMain::SetCurrentLanguage("ja");
  Restart();
  ConfigMain::SetInt("count", 3);
  // Two restarts lie between writing the language and reading it, with another write in between,
  // so a save that dropped older keys would show.
  Restart();
  EXPECT_EQ(ConfigMain::CurrentLanguage(), "ja");
  EXPECT_EQ(ConfigMain::GetInt("count", 0), 3);
}

TEST_F(ConfigTest, TextsAreReadLineByLineAndFallBackToEnglish) {
  Write("Localization/en/popupsLocalizable-en.txt", R"("plain" = "one" )"
                                                    "\n"
                                                    R"("english" = "only")");
  // Mixes the three line endings \r\n, \r and \n, and leaves the last line without one. The
  // commented "english" must not count, so that key falls back to the English "only", and of the
  // two "plain" lines the first wins.
  Write("Localization/de/popupsLocalizable-de.txt",
        "// \"english\" = \"comment\"\r\n"
        "\"plain\" = \"eins\"; // note\r"
        "\"plain\" = \"again\"\n\n"
        "\"link\" = \"https://example.org\"\n"
        "\"bare\"\n"
        "\"\" = \"no key\"\n"
        "\"a=b\" x \"c\"\n"
        "\"last\"=\"über\"");
  Localization::setLanguageCode("de");
  const std::pair<const char*, const char*> cases[] = {{"plain", "eins"}, {"english", "only"}, {"link", ""},
                                                       {"bare", ""},      {"", "[NULL]"},      {"a=b", " x "},
                                                       {"last", "über"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(Localization::getLocalizedString(key), text) << key;
  // With false as second argument the English texts are not consulted, so a key that German lacks
  // gives the marker.
  EXPECT_EQ(Localization::getLocalizedString("english", false), "[NULL]");

  // No file exists for this language, so just the English texts remain. "last" was in the German
  // file alone and must be gone.
  Localization::setLanguageCode("xx");
  EXPECT_EQ(Localization::getLocalizedString("plain"), "one");
  EXPECT_EQ(Localization::getLocalizedString("last"), "[NULL]");
}

TEST_F(ConfigTest, EachStoreOpensItsOwnLinks) {
  using ::testing::AllOf, ::testing::HasSubstr, ::testing::Not, ::testing::StartsWith;
  StoreController::_storeType = STORE_TYPE::huawei;
  StoreController::Rate();
  StoreController::OtherApps();
  StoreController::Cross();
  // Made directly, this store uses its own links although the store type is still huawei.
  Store_GooglePlay().Rate();
  Store_GooglePlay().OtherApps();
  // The five calls open four links, compared in order. The search link must hold no plain space,
  // which a URL does not allow.
  EXPECT_THAT(platform->OpenedUrls(),
              ElementsAre(std::string("appmarket://details?id=") + kSettings.huaweiId, kSettings.huaweiId,
                          std::string("market://details?id=") + kSettings.googlePlayId,
                          AllOf(StartsWith("market://search?q=pub:"), Not(HasSubstr(" ")))));
}

}  // namespace

}  // namespace pip
