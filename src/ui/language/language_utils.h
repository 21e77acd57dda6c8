#pragma once

#include <string>
#include <string_view>

#include "engine/assets/localisation.h"

// The texts that the player reads, by their key in assets/texts.
namespace LanguageUtils {

// In the selected language, or in English when that has no such text; the key itself when English lacks it
// too.
std::string GetLocaleString(std::string_view key);
// The same, but the fallback for a key that no table has, such as the name of an item that a newer catalogue
// brought.
std::string GetLocaleStringOr(std::string_view key, std::string_view fallback);
// A ball's name in the selected language, by its id; the catalogue's name for a ball without a text.
std::string GetBallName(std::string_view id, std::string_view catalogueName);
std::string GetFirstCapitalizedLocaleString(std::string_view key);
std::string GetCamelLocaleString(std::string_view key);
// Fills the text's placeholders by name: {{"count", "2.5"}} turns "Get {count}x" into "Get 2.5x".
std::string GetSmartString(std::string_view key, std::initializer_list<engine::TextVariable> arguments);

// Gives every word a capital first letter and no other, as the selected language writes capitals. The spacing
// stays.
std::string CapitalizeFirstLetter(std::string_view input);
// The same, with single spaces between the words and none around them.
std::string ToCamelCase(std::string_view input);

}  // namespace LanguageUtils
