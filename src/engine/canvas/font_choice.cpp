/*
 * Picks the font families a text is offered to, and their order. FontFamiliesFor lists the wanted
 * family, Noto Sans and a Han family for the selected locale, then moves to the front the first
 * that covers both the language's alphabet and the text. Coverage is read from a family's own raw
 * font, so glyphs borrowed from a fallback do not count. Raw fonts, alphabets and answers per
 * language stay in static maps once worked out.
 */
#include "engine/canvas/font_choice.h"

#include <QtGui/QRawFont>

#include "base/qt_strings.h"
#include "engine/assets/localisation.h"

namespace engine::internal {
namespace {

constexpr char kWideFamily[] = "Noto Sans";

// Goes by prefix, so "ja-JP" chooses as "ja" does; a locale that matches none of the three, "en"
// as well as "zh-Hans", gets the SC family.
QString HanFamilyFor(std::string_view locale) {
  if (locale.starts_with("zh-Hant")) return "Noto Sans CJK TC";
  if (locale.starts_with("ja")) return "Noto Sans CJK JP";
  if (locale.starts_with("ko")) return "Noto Sans CJK KR";
  return "Noto Sans CJK SC";
}

// Line breaks, spaces and invisible format characters such as the zero-width joiner must not count
// as gaps, or one of them could rule out a font that has all the visible letters.
bool NeedsNoGlyph(char32_t letter) {
  return letter < 0x20 || letter == 0xA0 || QChar::isSpace(letter) ||
         QChar::category(letter) == QChar::Other_Format;
}

const QRawFont& RawFontOf(const QString& family) {
  static std::map<QString, QRawFont> fonts;
  auto found = fonts.find(family);
  if (found == fonts.end()) {
    QFont font(family);
    font.setPixelSize(32);
    found = fonts.emplace(family, QRawFont::fromFont(font)).first;
  }
  // The reference stays good while more families are added, since a std::map does not move its
  // entries.
  return found->second;
}

// Every letter in the texts of a language, so that all of its labels choose alike.
const QString& AlphabetOf(const std::string& locale) {
  static std::map<std::string, QString> alphabets;
  auto found = alphabets.find(locale);
  if (found == alphabets.end()) {
    // The set keeps a letter once however many texts use it, so the later check runs over an
    // alphabet and not over all the texts.
    std::set<char32_t> letters;
    for (const std::string& key : TextKeys(locale)) {
      if (!IsDrawnByTheGame(key)) continue;
      for (const char32_t letter : base::ToQString(FindText(key, locale).value_or("")).toUcs4())
        letters.insert(letter);
    }
    QString alphabet;
    for (const char32_t letter : letters) alphabet += QString::fromUcs4(&letter, 1);
    found = alphabets.emplace(locale, alphabet).first;
  }
  return found->second;
}

bool Covers(const QString& family, const QString& text) {
  const QRawFont& font = RawFontOf(family);
  // Qt answers a request for a family it lacks with a substitute, whose name then differs. Without
  // the comparison, the substitute's glyphs would be credited to the family asked for.
  if (!font.isValid() || font.familyName() != family) return false;
  return std::ranges::all_of(
      text.toUcs4(), [&](char32_t letter) { return NeedsNoGlyph(letter) || font.supportsCharacter(letter); });
}

bool CoversLanguage(const QString& family, const std::string& locale) {
  static std::map<std::pair<QString, std::string>, bool> answers;
  const auto key = std::pair(family, locale);
  auto found = answers.find(key);
  if (found == answers.end()) found = answers.emplace(key, Covers(family, AlphabetOf(locale))).first;
  return found->second;
}

}  // namespace

bool IsDrawnByTheGame(std::string_view key) { return !key.starts_with("notif_"); }

bool FontHasGlyph(std::string_view family, char32_t character) {
  const QString name = base::ToQString(family);
  const QRawFont& font = RawFontOf(name);
  // Asks the font outright, without the exemption that Covers makes for spaces and control
  // characters.
  return font.isValid() && font.familyName() == name && font.supportsCharacter(character);
}

bool FontCovers(std::string_view family, std::string_view text) {
  return Covers(base::ToQString(family), base::ToQString(text));
}

std::vector<std::string> FontFamiliesFor(std::string_view wantedFamily, std::string_view utf8) {
  const std::string& locale = SelectedLocale();
  const QString text = base::ToQString(utf8);
  QStringList families = {base::ToQString(wantedFamily), kWideFamily, HanFamilyFor(locale)};
  // Keeps the first of equal names: when Noto Sans is the wanted family, two families are left.
  families.removeDuplicates();
  auto whole = std::ranges::find_if(families, [&](const QString& family) {
    return CoversLanguage(family, locale) && Covers(family, text);
  });
  // A name in another script, say: it is still better in one font than in two.
  if (whole == families.end())
    whole = std::ranges::find_if(families, [&](const QString& family) { return Covers(family, text); });
  // The others keep their order: with the third whole, A, B, C becomes C, A, B. When none is
  // whole, the wanted family still leads.
  if (whole != families.end()) families.move(whole - families.begin(), 0);
  std::vector<std::string> names;
  for (const QString& family : families) names.push_back(family.toStdString());
  return names;
}

}  // namespace engine::internal
