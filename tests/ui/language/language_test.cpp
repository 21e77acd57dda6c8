#include <gtest/gtest.h>

#include "engine/assets/asset_index.h"
#include "engine/preferences.h"
#include "support/game/game_driver.h"
#include "support/temporary_folder.h"
#include "ui/language/current_language.h"
#include "ui/language/language_initializer.h"
#include "ui/language/language_utils.h"

namespace {

using platform::SystemLanguage;

TEST(Language, StartsWithTheSavedOneAndElseWithTheDevices) {
  GameDriver game({.scene = "services"});
  game.WaitUntil([] { return static_cast<bool>(engine::Find<LanguageInitializer>()); });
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
      {"", {.cultureName = "-es"}, "en"},
  };
  for (const auto& [saved, device, expected] : cases) {
    CurrentLanguage::ClearSavedLanguage();
    if (!saved.empty()) engine::prefs::SetString("SelectedLanguage", saved);
    engine::Find<LanguageInitializer>()->InitializeLanguage(device);
    EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), expected) << saved << '/' << device.cultureName;
    EXPECT_EQ(engine::SelectedLocale(), expected);
  }

  CurrentLanguage::SetCode("ES");
  EXPECT_EQ(CurrentLanguage::GetCode(), "en");
}

TEST(Language, MissingAndEmptyTextsFallBackToEnglish) {
  const TemporaryFolder assets;
  base::WriteFile(assets.Path() / "texts/tlh.txt", "Language =\nPrize = {count}x  GRAND prize\n");
  engine::MountAssets(assets.Path());
  ASSERT_TRUE(engine::SelectLocale("tlh"));
  EXPECT_EQ(LanguageUtils::GetLocaleString("Language"), "Language");
  EXPECT_EQ(LanguageUtils::GetSmartString("Prize", {{"count", "2.5"}}), "2.5x  GRAND prize");
  for (const std::string& key : engine::TextKeys("en")) {
    EXPECT_EQ(LanguageUtils::GetLocaleString(key), engine::FindText(key, "en"));
  }
}

TEST(Language, CapitalisesEveryWord) {
  EXPECT_EQ(LanguageUtils::CapitalizeFirstLetter(" ¡ÚLTIMO  tiro! it's 语言"), " ¡Último  Tiro! It's 语言");
  EXPECT_EQ(LanguageUtils::ToCamelCase(" FREE  kick "), "Free Kick");
  EXPECT_EQ(LanguageUtils::ToCamelCase("  "), "  ");
}

}  // namespace
