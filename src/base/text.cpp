/*
 * Filters, escapes, counts and formats UTF-8 text. The filters and the escaper walk the bytes one
 * code point at a time through DecodeFirst, which moves on by one byte where the text is broken,
 * so they get through any input. Case changes, replacement and counting convert to Qt strings
 * instead. Numbers are first written as plain digits, then grouped and signed here in a style that
 * is read from QLocale once per language and thread.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

#include "base/qt_strings.h"

namespace base {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code point at the start of `text` and the bytes that it takes, or kNotUtf8 and one byte.
std::pair<char32_t, std::size_t> DecodeFirst(std::string_view text) {
  // The text must not be empty; the callers loop only while some of it is left.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  // The lead byte tells the length: 0xE2 starts three bytes. Zero marks a continuation byte, 0x80
  // to 0xBF, that has no lead before it.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return {kNotUtf8, 1};
  // Keeps the lead's payload bits: for 0xE2 and three bytes the mask is 0x0F, which leaves 2. Each
  // further byte adds six bits.
  char32_t point = lead & (0x7F >> length);
  for (std::size_t at = 1; at < length; ++at) {
    const auto next = static_cast<unsigned char>(text[at]);
    // Only one byte is given up here, so a valid character right after a broken lead is still
    // read.
    if ((next & 0xC0) != 0x80) return {kNotUtf8, 1};
    point = point << 6 | (next & 0x3F);
  }
  // The smallest code point that needs each length, indexed by the length. It refuses overlong
  // forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  if (point < kShortest[length] || point > 0x10FFFF || surrogate) return {kNotUtf8, 1};
  return {point, length};
}

bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

bool IsBidiControl(char32_t point) {
  return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
         (point >= 0x2066 && point <= 0x2069);
}

// Letters of some scripts that are drawn as nothing at all.
bool IsFiller(char32_t point) {
  // Listed by hand because HasNoWidth's test by category would count letters and symbols such as
  // U+3164 and U+2800 as visible.
  return point == 0x115F || point == 0x1160 || point == 0x3164 || point == 0xFFA0 || point == 0x2800 ||
         point == 0x034F || point == 0x17B4 || point == 0x17B5 || (point >= 0x180B && point <= 0x180F) ||
         (point >= 0xFE00 && point <= 0xFE0F) || (point >= 0xE0100 && point <= 0xE01EF);
}

bool HasNoWidth(char32_t point) {
  if (IsControl(point) || IsFiller(point)) return true;
  switch (QChar::category(point)) {
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
  }
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  // Blank text ends here, since substr throws when it is asked to start at npos.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece too, so "a,,b" gives three pieces and an empty text
  // gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  return ToQString(text).replace(ToQString(what), ToQString(with)).toStdString();
}

std::string ToUpper(std::string_view text) { return ToQString(text).toUpper().toStdString(); }
std::string ToLower(std::string_view text) { return ToQString(text).toLower().toStdString(); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

// Counts in UCS-4 because a QString's own size is in UTF-16 units, of which a character above
// U+FFFF takes two.
int CharacterCount(std::string_view text) { return static_cast<int>(ToQString(text).toUcs4().size()); }

std::string FirstCharacters(std::string_view text, int count) {
  return QString::fromStdU32String(ToQString(text).toStdU32String().substr(0, count)).toStdString();
}

std::string WithoutControls(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const auto [point, length] = DecodeFirst(text);
    if (point != kNotUtf8 && !IsControl(point) && !IsBidiControl(point)) kept.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return kept;
}

bool IsVisible(std::string_view text) {
  while (!text.empty()) {
    const auto [point, length] = DecodeFirst(text);
    if (point != kNotUtf8 && !HasNoWidth(point)) return true;
    text.remove_prefix(length);
  }
  return false;
}

std::string Escaped(std::string_view text) {
  // Bytes from 0x80 up fail this test whether char is signed, which makes them negative, or
  // unsigned, which puts them above '~'.
  const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~'; };
  if (std::ranges::all_of(text, isPlain)) return std::string(text);
  std::string escaped;
  escaped.reserve(text.size() + 16);
  while (!text.empty()) {
    const auto [point, length] = DecodeFirst(text);
    if (point == '\n') {
      escaped += "\\n";
    } else if (point == '\r') {
      escaped += "\\r";
    } else if (point == '\t') {
      escaped += "\\t";
    } else if (point == kNotUtf8 || point < 0x20 || point == 0x7F) {
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
    } else if (IsControl(point) || IsBidiControl(point) || point == 0x2028 || point == 0x2029) {
      escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point));
    } else {
      escaped.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return escaped;
}

namespace {

// How a language writes a number, by its locale's own separator, minus sign and decimal mark.
struct NumberStyle {
  std::string separator;
  std::string minus;
  std::string decimalMark;
  // Set when the locale writes 1000 without a separator.
  bool fourDigitsWhole;
};

const NumberStyle& NumberStyleOf(std::string_view language) {
  // A map for each thread needs no lock. Its entries stay in place as others are added, so the
  // returned reference holds for the life of the thread.
  thread_local std::map<std::string, NumberStyle, std::less<>> styles;
  auto found = styles.find(language);
  if (found == styles.end()) {
    // An empty name would give the device's locale.
    const QLocale locale = language.empty() ? QLocale(QLocale::English) : QLocale(ToQString(language));
    const QString separator = locale.groupSeparator();
    found = styles
                .emplace(language, NumberStyle{.separator = separator.toStdString(),
                                               .minus = locale.negativeSign().toStdString(),
                                               .decimalMark = locale.decimalPoint().toStdString(),
                                               .fourDigitsWhole = !locale.toString(1000).contains(separator)})
                .first;
  }
  return found->second;
}

// Qt 6.4 writes 1234567 as "1234.567" in Spanish: it applies the Spanish rule that a four-digit number stays
// whole to the leading group of every number. So the digits are grouped here, with the locale's own
// separator; where the locale leaves 1000 whole, only four-digit numbers stay whole.
std::string Grouped(std::string_view digits, const NumberStyle& style) {
  std::string grouped;
  const bool whole = digits.size() < 4 || (digits.size() == 4 && style.fourDigitsWhole);
  for (std::size_t at = 0; at < digits.size(); ++at) {
    // A separator goes before a digit when the digits from it to the end are a multiple of three:
    // 12345 gets one at index 2, where three are left.
    if (!whole && at > 0 && (digits.size() - at) % 3 == 0) grouped += style.separator;
    grouped += digits[at];
  }
  return grouped;
}

}  // namespace

std::string WithThousands(std::int64_t number, std::string_view language) {
  const NumberStyle& style = NumberStyleOf(language);
  // Negating as unsigned also works for the smallest int64, whose magnitude does not fit the
  // signed type.
  const auto magnitude =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  return (number < 0 ? style.minus : "") + Grouped(std::to_string(magnitude), style);
}

std::string WithDecimals(double number, int places, std::string_view language, Zeros zeros) {
  if (!std::isfinite(number)) number = 0;
  const NumberStyle& style = NumberStyleOf(language);
  // The sign is left out here and decided below, once the rounded digits are known.
  const std::string written = fmt::format("{:.{}f}", std::abs(number), std::clamp(places, 0, kMostPlaces));
  // With no places there is no mark: npos then makes the whole text the whole part, and the
  // fraction stays empty.
  const std::size_t mark = written.find('.');
  const std::string_view whole = std::string_view(written).substr(0, mark);
  std::string_view fraction = mark == std::string::npos ? "" : std::string_view(written).substr(mark + 1);
  // "50" becomes "5". For "00" the search gives npos, and npos + 1 wraps to 0, so nothing is kept
  // and the mark goes too.
  if (zeros == Zeros::Drop) fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  // No "-0.0" for a small negative number that rounds to nothing.
  const bool negative = number < 0 && written.find_first_not_of("0.") != std::string::npos;
  return (negative ? style.minus : "") + Grouped(whole, style) +
         (fraction.empty() ? "" : style.decimalMark + std::string(fraction));
}

std::string_view PluralCategory(std::string_view language, std::int64_t n) {
  n = n < 0 ? -n : n;
  if (language == "ru" || language == "uk") {
    // The last digit decides, except in the teens: 21 is "one" and 22 is "few", but 11 and 12 are
    // "many".
    if (n % 10 == 1 && n % 100 != 11) return "one";
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "few";
    return "many";
  }
  // French and Brazilian Portuguese count nought as one; Turkish and Chinese nouns do not change.
  if (language == "fr" || language == "pt") return n == 0 || n == 1 ? "one" : "other";
  if (language == "tr" || language.starts_with("zh")) return "other";
  return n == 1 ? "one" : "other";
}

}  // namespace base
