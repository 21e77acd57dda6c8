#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/text.h"

// The string table "Language": one file a locale, assets/texts/<code>.txt, of lines `KEY = text`. Lines that
// begin with # are comments, \n is a line break, and a text in "quotes" keeps its outer spaces.
namespace engine {

inline constexpr std::string_view kDefaultLocale = "en";

std::vector<std::string> AvailableLocales();
const std::string& SelectedLocale();
// False, changing nothing, when the locale has no table.
bool SelectLocale(std::string_view code);
base::Event<>& LocaleChanged();

std::vector<std::string> TextKeys(std::string_view locale);
std::optional<std::string> FindText(std::string_view key, std::string_view locale);

struct TextVariable {
  std::string_view name;
  std::string value;
};

// The text in the selected locale, else in the default one, else the key itself; each {name} is filled in.
std::string Localise(std::string_view key, std::initializer_list<TextVariable> variables = {});
// The text of a count: `key` followed by "_" and the selected locale's plural category of `count` ("one",
// "few", "many", "other"; base::PluralCategory) where the table has that form, else `key` itself. {count} is
// filled in with the number as the locale writes it: "1 Gem", "5 Gems", "2 самоцвета", "5 самоцветов".
std::string LocaliseCount(std::string_view key, std::int64_t count,
                          std::initializer_list<TextVariable> variables = {});
// A number with `decimals` places, written as the selected locale writes it ("0.3", "0,3", "1.234,5"). Every
// fraction that a player reads goes through it: a factor ("x2,5" with base::Zeros::Drop), seconds, a rate.
std::string LocaliseDecimal(double value, int decimals, base::Zeros zeros = base::Zeros::Keep);
// A percentage with `decimals` places and the sign where the selected locale puts it: "53%", "53 %", "%53".
std::string LocalisePercent(double percent, int decimals = 0);
// A whole number with the group separators of the selected locale ("12,500", "12.500"). Every count, price,
// balance, score and rank that a player reads goes through it.
std::string LocaliseNumber(std::int64_t number);
// The same for a number that a record holds as text, whole or with a fraction after a point ("2.5"), which
// keeps its places; any other text comes back as it is.
std::string LocaliseNumberText(std::string_view text);
// Capitals and small letters as the selected language writes them: Turkish "i" is "İ" in capitals and "I" is
// "ı" in small letters. Every text that a player reads in capitals, or with only its first letter one, goes
// through these rather than base::ToUpper, which keeps to no language.
std::string LocaliseUpper(std::string_view text);
std::string LocaliseLower(std::string_view text);
// Every word with a capital first letter and no other, in the same way: Turkish "ilk IŞIK" is "İlk Işık".
std::string LocaliseTitle(std::string_view text);

// The key of the selected language's own version of a picture with words in it, which ends in the language's
// code ("adverts_usa_texture_de" for "adverts_usa_texture"), or `key` itself where there is none.
std::string LocalisePicture(std::string_view key);

}  // namespace engine
