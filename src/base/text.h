#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8, and nothing here depends on the device's locale.
namespace base {

std::string_view Trim(std::string_view text);
// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Lengths in code points, not bytes.
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

// Leaves out what would change how the text around it is shown: control characters, the bidirectional
// embeddings, overrides, isolates and marks, and bytes that are not UTF-8.
std::string WithoutControls(std::string_view text);
// Whether any of the text would show: not when it is blank or holds only characters of no width, such as
// zero-width spaces and joiners, fillers and controls.
bool IsVisible(std::string_view text);
// Writes control characters, bidirectional controls, line separators and bytes that are not UTF-8 as escapes
// such as \n, \x1b or \u202e, so that text from outside can neither break a line nor disguise what follows.
std::string Escaped(std::string_view text);

// A whole number with the group separators of a language, by its code in assets/texts: 12345 becomes
// "12,345" in "en", "12.345" in "de" and "12 345" in "fr" (a narrow no-break space). Game code writes the
// numbers that a player reads with engine::LocaliseNumber, which passes the language on show.
std::string WithThousands(std::int64_t number, std::string_view language);

// Whether a number with a fraction keeps the zeros at its end: "2.50", or drops them and, with them, a mark
// that nothing follows ("2.5", "2").
enum class Zeros { Keep, Drop };
inline constexpr int kMostPlaces = 9;
// A number with `places` decimals (up to kMostPlaces) in the way of a language: 2.5 becomes "2.5" in "en",
// "zh-Hans" and "zh-Hant", and "2,5" in the others, with the whole part grouped as WithThousands does
// ("1.234,5" in "de"). A number that is not finite is written as 0. Game code writes the fractions that a
// player reads (factors, seconds, percentages) with engine::LocaliseDecimal.
std::string WithDecimals(double number, int places, std::string_view language, Zeros zeros = Zeros::Keep);

// How `language` words a count of `n`: "one", "few", "many" or "other", as its grammar has them.
std::string_view PluralCategory(std::string_view language, std::int64_t n);

// Nothing unless the whole of `text` is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace base
