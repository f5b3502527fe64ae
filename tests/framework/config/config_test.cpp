/*
 * Checks how the language is chosen from the device locale, a stored preference and the store
 * type, and that preferences survive a restart. The language rules are a table of cases run
 * through one parameterized test, each with a fresh engine.
 */
#include "engine/preferences.h"
#include "framework/config/config_main.h"
#include "framework/store/store_controller.h"
#include "support/engine_test.h"

namespace pip {

namespace {

using STORE_TYPE = StoreController::STORE_TYPE;

struct LanguageCase {
  const char* name;
  const char* locale;
  // An empty text means that nothing is stored.
  const char* stored;
  const char* expected;
  STORE_TYPE store = STORE_TYPE::googlePlay;
};

// A usable stored value beats the device, even an unknown one such as "Klingons" with its eight
// letters. Values that are too short, too long or hold other characters are passed over for the
// device's "de". The lumitab store gives "en" whatever is stored.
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
  Restart();
  if (*given.stored) preferences::SetString("currentLanguage", given.stored);
  StoreController::_storeType = given.store;
  EXPECT_EQ(ConfigMain::CurrentLanguage(), given.expected);
  // The choice must not be written back, or a later change of the device's language would go
  // unnoticed.
  EXPECT_EQ(ConfigMain::GetString("currentLanguage", ""), given.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& test) { return test.param.name; });

using ConfigTest = EngineTest;

TEST_F(ConfigTest, WritesReachTheNextRun) {
  options.device.preferencesFile = Scratch() / "preferences";
  Restart();
  ConfigMain::SetCurrentLanguage("ja");
  Restart();
  // Written in a later run than the language, so saving it must keep what was already in the file.
  ConfigMain::SetInt("count", 3);
  Restart();
  EXPECT_EQ(ConfigMain::CurrentLanguage(), "ja");
  EXPECT_EQ(ConfigMain::GetInt("count", 0), 3);
}

}  // namespace

}  // namespace pip
