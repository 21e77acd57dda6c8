#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/font_choice.h"
#include "engine/canvas/rich_text.h"
#include "support/game/game_driver.h"

namespace {

using engine::internal::FontCovers;
using engine::internal::FontFamiliesFor;

// Each text of a language, in capitals too, is drawn whole by the font that its language uses for headings
// and by the one that it uses for body text, and every letter has its glyph there: no box, and no word
// half in one font and half in another.
TEST(TextFonts, EachLanguageDrawsEveryTextInOneFontThatHasAllItsLetters) {
  GameDriver game({.scene = "services"});
  const struct {
    std::string locale;
    std::string heading, body;
  } cases[] = {
      {"es", "League Spartan", "Noto Sans"},
      {"fr", "League Spartan", "Noto Sans"},
      {"nl", "League Spartan", "Noto Sans"},
      {"uk", "Noto Sans", "Noto Sans"},
      {"de", "League Spartan", "Noto Sans"},
      {"en", "League Spartan", "Noto Sans"},
      {"zh-Hans", "Noto Sans CJK SC", "Noto Sans CJK SC"},
      {"zh-Hant", "Noto Sans CJK TC", "Noto Sans CJK TC"},
      {"it", "League Spartan", "Noto Sans"},
      {"ru", "Noto Sans", "Noto Sans"},
      {"tr", "League Spartan", "Noto Sans"},
      {"pt", "League Spartan", "Noto Sans"},
  };
  // A new language has to say which fonts it takes.
  ASSERT_EQ(std::size(cases), engine::AvailableLocales().size());
  for (const auto& [locale, heading, body] : cases) {
    ASSERT_TRUE(engine::SelectLocale(locale)) << locale;
    for (const std::string& key : engine::TextKeys(locale)) {
      if (!engine::internal::IsDrawnByTheGame(key)) continue;
      const std::string text = engine::PlainText(*engine::FindText(key, locale));
      for (const std::string& shown : {text, base::ToUpper(text)}) {
        EXPECT_EQ(FontFamiliesFor("League Spartan", shown).front(), heading) << locale << ' ' << key;
        EXPECT_EQ(FontFamiliesFor("Noto Sans", shown).front(), body) << locale << ' ' << key;
        EXPECT_TRUE(FontCovers(heading, shown) && FontCovers(body, shown)) << locale << ' ' << key;
      }
    }
  }
}

TEST(TextFonts, ANameInAnotherScriptIsStillDrawnInOneFont) {
  GameDriver game({.scene = "services"});
  ASSERT_TRUE(engine::SelectLocale("en"));
  EXPECT_EQ(FontFamiliesFor("League Spartan", "Robin").front(), "League Spartan");
  EXPECT_EQ(FontFamiliesFor("League Spartan", "Жанна").front(), "Noto Sans");
  EXPECT_EQ(FontFamiliesFor("League Spartan", "小龙").front(), "Noto Sans CJK SC");
  EXPECT_FALSE(FontCovers("League Spartan", "Жанна"));
  EXPECT_FALSE(FontCovers("No Such Font", "Robin"));
}

}  // namespace
