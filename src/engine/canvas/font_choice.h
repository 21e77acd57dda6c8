#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::internal {

// The fonts for a text, best first. The first is the wanted family when it has a glyph for every letter of
// the text and of the language on show, and otherwise the first of Noto Sans and the Han family for that
// language (the traditional and simplified forms of a character differ) that has them all. So one font
// draws a word whole: a Russian heading is wholly in Noto Sans, not League Spartan with Cyrillic patched in.
// Failing that, the first family that has the text's own letters leads. The rest follow as fallbacks for
// letters that no single font has.
std::vector<std::string> FontFamiliesFor(std::string_view wanted, std::string_view text);

// Whether the game itself draws the text of this key. A notification's title and body ("notif_...") are drawn
// by the desktop's notifier, emoji and all, so they take no part in choosing a language's fonts.
bool IsDrawnByTheGame(std::string_view key);

// Whether the family itself, without fallbacks, has a glyph for every letter of the text.
bool FontCovers(std::string_view family, std::string_view text);

// Whether the family itself has a glyph for this character, be it a space.
bool FontHasGlyph(std::string_view family, char32_t character);

}  // namespace engine::internal
