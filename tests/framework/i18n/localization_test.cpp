/*
 * Writes small text files per language, switches the language and checks what each key gives and
 * which errors are recorded. A lookup tries the chosen language first and then English, and yields
 * "[NULL]" when neither has the key.
 */
#include "framework/i18n/localization.h"

#include "support/framework_test.h"

namespace pip {
namespace {

using LocalizationTest = FrameworkTest;

TEST_F(LocalizationTest, TextsAreReadLineByLineAndFallBackToEnglish) {
  Write("Localization/en/popupsLocalizable-en.txt", R"("plain" = "one" )"
                                                    "\n"
                                                    R"("english" = "only")");
  // Mixes the line ends \r\n, \r and \n with awkward lines: a commented-out entry, a repeated key,
  // an empty key and entries without a proper value.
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
  // The first "plain" wins over the repeated one, and the commented "english" falls through to the
  // English file. "link" and "bare" count as found with an empty text, so they neither borrow from
  // English nor give "[NULL]".
  const std::pair<const char*, const char*> cases[] = {{"plain", "eins"}, {"english", "only"}, {"link", ""},
                                                       {"bare", ""},      {"", "[NULL]"},      {"a=b", " x "},
                                                       {"last", "über"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(Localization::getLocalizedString(key), text) << key;
  // With false the English file is not consulted, and this miss adds nothing to the errors checked
  // at the end.
  EXPECT_EQ(Localization::getLocalizedString("english", false), "[NULL]");

  // No German text may survive the switch: "last" was found a moment ago and is now missing.
  Localization::setLanguageCode("xx");
  EXPECT_EQ(Localization::getLocalizedString("plain"), "one");
  EXPECT_EQ(Localization::getLocalizedString("last"), "[NULL]");
  // Only the texts that none of the files holds are damage.
  EXPECT_THAT(errors, ::testing::ElementsAre("Localization/en/popupsLocalizable-en.txt has no text ",
                                             "Localization/en/popupsLocalizable-en.txt has no text last"));
}

// Languages that the game does not speak have no files, and borrow English's texts without a word.
TEST_F(LocalizationTest, AShippedTextFileThatIsMissingOrHoldsNoTextIsToldOfOnce) {
  Write("Localization/de/popupsLocalizable-de.txt", "\x89\x01 no texts here");
  for (const char* language : {"en", "de", "af"}) Localization::setLanguageCode(language);
  EXPECT_EQ(Localization::getLocalizedString("plain"), "[NULL]");
  // The failed lookup of "plain" adds no third error, since the files themselves were already
  // reported.
  EXPECT_THAT(errors,
              ::testing::ElementsAre("Localization/en/popupsLocalizable-en.txt is missing or garbled",
                                     "Localization/de/popupsLocalizable-de.txt is missing or garbled"));
}

}  // namespace
}  // namespace pip
