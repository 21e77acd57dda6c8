#pragma once

#include <string>
#include <string_view>

#include "engine/assets/localisation.h"

// The texts that the player reads, by their key in assets/texts.
namespace LanguageUtils {

// In the selected language, or in English when that has no such text; the key itself when English lacks it
// too.
std::string GetLocaleString(std::string_view key);
std::string GetFirstCapitalizedLocaleString(std::string_view key);
std::string GetCamelLocaleString(std::string_view key);
// Fills the text's placeholders by name: {{"count", "2.5"}} turns "Get {count}x" into "Get 2.5x".
std::string GetSmartString(std::string_view key, std::initializer_list<engine::TextVariable> arguments);

// Gives every word a capital first letter and no other. The spacing stays.
std::string CapitalizeFirstLetter(std::string_view input);
// The same, with single spaces between the words and none around them.
std::string ToCamelCase(std::string_view input);

}  // namespace LanguageUtils
