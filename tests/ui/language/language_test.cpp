/*
 * Checks which language the game starts in and how texts, numbers and capitals come out in it. The
 * start-up tests run a GameDriver and read back the choice from the "SelectedLanguage" preference,
 * while the others pick a locale with engine::SelectLocale and call the formatting functions
 * directly. The selected locale outlives the call that sets it, so each formatting check selects
 * its own first. The device test goes further and gives every case its own process.
 */
#include <gtest/gtest.h>

#include "core/records/ui_constants.h"
#include "core/ui_utils.h"
#include "engine/assets/asset_index.h"
#include "engine/preferences.h"
#include "online_match/tiers/game_mode_content.h"
#include "support/game/game_driver.h"
#include "support/game/login_flows.h"
#include "support/temporary_folder.h"
#include "ui/language/current_language.h"
#include "ui/language/language_initializer.h"
#include "ui/language/language_utils.h"

namespace {

using platform::SystemLanguage;

TEST(Language, StartsWithTheSavedOneAndElseWithTheDevices) {
  GameDriver game({.scene = "services"});
  game.WaitUntil([] { return static_cast<bool>(engine::Find<LanguageInitializer>()); });
  // A saved language beats the device's, even with a region to strip ("en-GB" gives "en"). One
  // that the game doesn't know, such as "xx", gives way to the device. There cultureName comes
  // before language, and systemLanguage decides when cultureName is unknown. Chinese is split by
  // script or region: TW and HK lead to zh-Hant, CN and SG to zh-Hans.
  const struct {
    std::string saved;
    platform::DeviceLocale device;
    std::string expected;
  } cases[] = {
      {"es", {.cultureName = "en-US"}, "es"},
      {"en-GB", {.cultureName = "es-ES"}, "en"},
      {"xx", {.cultureName = "es-MX"}, "es"},
      {"", {.cultureName = "zh-CN", .language = "es"}, "zh-Hans"},
      {"", {.language = "es", .country = "AR"}, "es"},
      {"", {.cultureName = "xx", .systemLanguage = SystemLanguage::Chinese}, "zh-Hans"},
      {"", {.cultureName = "pt-BR"}, "pt"},
      {"", {.cultureName = "uk-UA"}, "uk"},
      {"", {.cultureName = "zh-Hant-TW"}, "zh-Hant"},
      {"", {.cultureName = "zh_HK"}, "zh-Hant"},
      {"", {.language = "zh", .country = "TW"}, "zh-Hant"},
      {"", {.cultureName = "zh-SG"}, "zh-Hans"},
      {"", {.cultureName = "xx", .systemLanguage = SystemLanguage::ChineseTraditional}, "zh-Hant"},
      {"zh-TW", {.cultureName = "en-US"}, "zh-Hant"},
      {"", {.cultureName = "-es"}, "en"},
  };
  for (const auto& [saved, device, expected] : cases) {
    // InitializeLanguage saves what it picks, so without this the result of one row would count as
    // the saved language of the next.
    CurrentLanguage::ClearSavedLanguage();
    if (!saved.empty()) engine::prefs::SetString("SelectedLanguage", saved);
    engine::Find<LanguageInitializer>()->InitializeLanguage(device);
    // The preference holds the resolved code, not the one that was put in: "zh-TW" is saved above
    // and "zh-Hant" is read here.
    EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), expected) << saved << '/' << device.cultureName;
    EXPECT_EQ(engine::SelectedLocale(), expected);
  }

  // Codes are matched with their case: "ES" does not select Spanish, and the code reads "en", as
  // it did after the last row.
  CurrentLanguage::SetCode("ES");
  EXPECT_EQ(CurrentLanguage::GetCode(), "en");
}

// Through the operating system's own settings, as a player sets them.
TEST(Language, ADeviceInAnyOfTheTwelveStartsTheGameInIt) {
  // Thirteen rows for twelve languages, as Taiwan and Hong Kong both lead to zh-Hant.
  const struct {
    const char* device;
    const char* expected;
  } devices[] = {
      {"es_MX", "es"}, {"fr_CA", "fr"},      {"nl_BE", "nl"},      {"uk_UA", "uk"},      {"de_AT", "de"},
      {"en_GB", "en"}, {"zh_CN", "zh-Hans"}, {"zh_TW", "zh-Hant"}, {"zh_HK", "zh-Hant"}, {"it_IT", "it"},
      {"ru_RU", "ru"}, {"tr_TR", "tr"},      {"pt_BR", "pt"},
  };
  for (const auto& [device, expected] : devices) {
    RunInOwnProcess([device, expected] {
      // LC_ALL overrides the other locale variables, and it has to be set before the GameDriver
      // starts the game. It would stay set for later tests if this were not a process of its own.
      setenv("LC_ALL", fmt::format("{}.UTF-8", device).c_str(), 1);
      GameDriver game;
      ReachHome(game);
      EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), expected) << device;
      EXPECT_TRUE(game.Shows(*engine::FindText("Play_Button", expected))) << device;
    });
  }
}

TEST(Language, MissingAndEmptyTextsFallBackToEnglish) {
  const TemporaryFolder assets;
  // "Language" is there but empty, "Prize" has a text, and every other key is missing, so both
  // ways of lacking a text are covered. The double space and the capitals of "Prize" have to come
  // through untouched.
  base::WriteFile(assets.Path() / "texts/tlh.txt", "Language =\nPrize = {count}x  GRAND prize\n");
  engine::MountAssets(assets.Path());
  ASSERT_TRUE(engine::SelectLocale("tlh"));
  EXPECT_EQ(LanguageUtils::GetLocaleString("Language"), "Language");
  EXPECT_EQ(LanguageUtils::GetSmartString("Prize", {{"count", "2.5"}}), "2.5x  GRAND prize");
  // Every English key has to come back in English, so a key that gets a text in the table above,
  // such as "Prize", must be one that English lacks.
  for (const std::string& key : engine::TextKeys("en")) {
    EXPECT_EQ(LanguageUtils::GetLocaleString(key), engine::FindText(key, "en"));
  }
}

// A number that a record holds as text keeps its places and takes the language's marks, and other text stays;
// a percentage takes the language's sign where it puts it.
TEST(Language, ANumberHeldAsTextIsWrittenAsTheLanguageWritesIt) {
  ASSERT_TRUE(engine::SelectLocale("de"));
  // A number here is an optional minus, digits, and at most one point with digits on both sides.
  // "1234.50" gets a dot after the thousands and a comma for its point, and keeps its last zero,
  // while "2.", ".5" and "1e5" come back as they are.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"12500", "12.500"}, {"2.5", "2,5"},   {"1234.50", "1.234,50"},
      {"-0.5", "-0,5"},    {"x2.5", "x2.5"}, {"1e5", "1e5"},
      {"2.", "2."},        {".5", ".5"},     {"inf", "inf"},
      {"1.2.3", "1.2.3"},  {"", ""},
  };
  for (const auto& [held, shown] : cases) EXPECT_EQ(engine::LocaliseNumberText(held), shown) << held;
  EXPECT_EQ(engine::LocaliseDecimal(0.66, 1), "0,7");
  // The value is already a percentage, not a fraction, and the second argument is the number of
  // decimals. German puts a no-break space before the sign, so an ordinary space would not match.
  EXPECT_EQ(engine::LocalisePercent(12.5, 1), "12,5\u00a0%");
  ASSERT_TRUE(engine::SelectLocale("zh-Hant"));
  EXPECT_EQ(engine::LocaliseNumberText("1234.5"), "1,234.5");
  ASSERT_TRUE(engine::SelectLocale("tr"));
  EXPECT_EQ(engine::LocalisePercent(53), "%53");
}

// Capitals follow the language on show, as the game writes a name in them or gives its words a capital first
// letter: Turkish has a dotted capital İ and a dotless small ı.
TEST(Language, CapitalsAreTheLanguages) {
  // The title form also lowers the letters after the first: "iris GALAXY" becomes "Iris Galaxy".
  // Upper case can lengthen a text, as "Straße" turns into "STRASSE".
  const struct {
    const char* language;
    const char* text;
    const char* upper;
    const char* lower;
    const char* title;
  } cases[] = {
      {"tr", "Galaksi Işık", "GALAKSİ IŞIK", "galaksi ışık", "Galaksi Işık"},
      {"tr", "ilk IŞIK", "İLK IŞIK", "ilk ışık", "İlk Işık"},
      {"en", "Galaxy Iris", "GALAXY IRIS", "galaxy iris", "Galaxy Iris"},
      {"en", "iris GALAXY", "IRIS GALAXY", "iris galaxy", "Iris Galaxy"},
      {"de", "Straße", "STRASSE", "straße", "Straße"},
  };
  for (const auto& [language, text, upper, lower, title] : cases) {
    ASSERT_TRUE(engine::SelectLocale(language));
    EXPECT_EQ(engine::LocaliseUpper(text), upper) << language;
    EXPECT_EQ(engine::LocaliseLower(text), lower) << language;
    EXPECT_EQ(LanguageUtils::CapitalizeFirstLetter(text), title) << language;
    EXPECT_EQ(LanguageUtils::ToCamelCase(text), title) << language;
  }
  // A mode's name over its card, read from the language's own table.
  ASSERT_TRUE(engine::SelectLocale("tr"));
  EXPECT_EQ(GameModeContent::GetGameModeHeader(0), "KLASİK");
}

// A skill's name on the season pass and its claim reads as its table writes it, in every language, with the
// soft hyphen where a one-word name may break over two lines.
TEST(Language, ASkillsNameKeepsItsOwnCapitals) {
  const struct {
    const char* language;
    const char* name;
  } cases[] = {{"ru", "Игра вратаря"},
               {"uk", "Гра воротаря"},
               {"en", "Goal\u00ADkeeping"},
               {"de", "Torwart\u00ADspiel"}};
  // The comparison is exact, soft hyphen included. Capitalising each word would turn "Игра
  // вратаря" into "Игра Вратаря" and fail.
  for (const auto& [language, name] : cases) {
    ASSERT_TRUE(engine::SelectLocale(language));
    EXPECT_EQ(UiUtils::GetAttributeName(UIConstants::GOALKEEPING_ID), name) << language;
  }
}

TEST(Language, CapitalisesEveryWord) {
  ASSERT_TRUE(engine::SelectLocale("es"));
  // CapitalizeFirstLetter keeps all spacing, passes over "¡" to reach the first letter, and
  // doesn't take the letter after an apostrophe for a new word.
  EXPECT_EQ(LanguageUtils::CapitalizeFirstLetter(" ¡ÚLTIMO  tiro! it's 语言"), " ¡Último  Tiro! It's 语言");
  // ToCamelCase trims the ends and joins words with single spaces, but a text of nothing but
  // spaces comes back unchanged.
  EXPECT_EQ(LanguageUtils::ToCamelCase(" FREE  kick "), "Free Kick");
  EXPECT_EQ(LanguageUtils::ToCamelCase("  "), "  ");
}

}  // namespace
