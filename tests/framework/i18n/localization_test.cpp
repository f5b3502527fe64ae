#include "framework/i18n/localization.h"

#include "support/framework_test.h"

namespace pip {
namespace {

using LocalizationTest = FrameworkTest;

TEST_F(LocalizationTest, TextsAreReadLineByLineAndFallBackToEnglish) {
  Write("Localization/en/popupsLocalizable-en.txt", R"("plain" = "one" )"
                                                    "\n"
                                                    R"("english" = "only")");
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
  EXPECT_EQ(Localization::getLocalizedString("english", false), "[NULL]");

  Localization::setLanguageCode("xx");
  EXPECT_EQ(Localization::getLocalizedString("plain"), "one");
  EXPECT_EQ(Localization::getLocalizedString("last"), "[NULL]");
}

}  // namespace
}  // namespace pip
