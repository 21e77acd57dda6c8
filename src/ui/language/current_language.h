#pragma once

#include <string>
#include <string_view>

// The language that the player has chosen, kept in the preferences.
namespace CurrentLanguage {

inline constexpr char LANGUAGE_KEY[] = "SelectedLanguage";

// The stored code; before there is one, the code of the language on show.
std::string GetCode();
std::string GetName();
// Stores and selects the language. One that the game has no texts for is refused with a warning.
void SetCode(std::string_view code);
// The next start detects the device's language again.
void ClearSavedLanguage();

}  // namespace CurrentLanguage
