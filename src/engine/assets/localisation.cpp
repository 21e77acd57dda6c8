/*
 * Turns keys, numbers and words into what a player reads in the selected locale. A text goes from
 * TableOf, which reads a locale's table on first use and keeps it, through FindText to FillIn,
 * which puts the variables in. Numbers go to the formatters in base, and capitals and small
 * letters to QLocale. The selected locale is read at each call, so text already handed out stays
 * as it was until a listener of LocaleChanged asks again.
 */
#include "engine/assets/localisation.h"

#include <fmt/format.h>

#include <QLocale>
#include <QTextBoundaryFinder>

#include <span>

#include "base/qt_strings.h"
#include "base/text.h"
#include "engine/assets/asset_index.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kFolder = "texts/";

std::string selected(kDefaultLocale);

// A locale without a file, or with one that cannot be read, gives an empty table rather than an
// error. Where a key comes twice the first line wins, since emplace leaves an entry that is there.
Table ReadTable(std::string_view locale) {
  const auto file = FindAsset(AssetKind::Texts, fmt::format("{}{}", kFolder, locale));
  const std::string content = file ? base::ReadFile(*file).value_or("") : "";
  Table table;
  for (const std::string_view line : base::Split(content, '\n')) {
    const auto equals = line.find('=');
    if (line.starts_with('#') || equals == line.npos) continue;
    // Trimmed before the quotes are taken off, so that spaces outside them go and those inside
    // stay.
    std::string_view text = base::Trim(line.substr(equals + 1));
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
      text = text.substr(1, text.size() - 2);
    table.emplace(base::Trim(line.substr(0, equals)), base::ReplaceAll(text, "\\n", "\n"));
  }
  return table;
}

// The reference stays good while other locales are read, as a std::map does not move its entries.
// An empty table is kept too, so a file added later is not seen.
const Table& TableOf(std::string_view locale) {
  static std::map<std::string, Table, std::less<>> tables;
  const auto found = tables.find(locale);
  return (found != tables.end() ? found : tables.emplace(locale, ReadTable(locale)).first)->second;
}

// In one pass, so that braces in a value (a player's name, say) are not taken for another variable.
std::string FillIn(std::string_view text, std::span<const TextVariable> variables) {
  std::string filled;
  for (auto close = text.find('}'); close != text.npos; close = text.find('}')) {
    // The nearest brace before the close counts: in `{a {b}` the name is `b`, and `{a ` is copied
    // out as it stands.
    const auto open = text.rfind('{', close);
    const auto variable =
        open == text.npos
            ? variables.end()
            : std::ranges::find(variables, text.substr(open + 1, close - open - 1), &TextVariable::name);
    if (variable == variables.end()) {
      filled += text.substr(0, close + 1);
    } else {
      filled.append(text.substr(0, open)).append(variable->value);
    }
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace

std::vector<std::string> AvailableLocales() {
  std::vector<std::string> locales = ListAssets(AssetKind::Texts, kFolder);
  for (std::string& locale : locales) locale.erase(0, kFolder.size());
  return locales;
}

const std::string& SelectedLocale() { return selected; }

bool SelectLocale(std::string_view code) {
  if (!std::ranges::count(AvailableLocales(), code)) return false;
  // `selected` changes before the event goes out, so listeners already read the new locale.
  // Choosing the current one again succeeds without an event.
  if (std::exchange(selected, code) != code) LocaleChanged().SafeInvoke();
  return true;
}

base::Event<>& LocaleChanged() {
  static base::Event<> event;
  return event;
}

std::vector<std::string> TextKeys(std::string_view locale) {
  const auto keys = std::views::keys(TableOf(locale));
  return {keys.begin(), keys.end()};
}

std::optional<std::string> FindText(std::string_view key, std::string_view locale) {
  const Table& table = TableOf(locale);
  const auto found = table.find(key);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::string Localise(std::string_view key, std::initializer_list<TextVariable> variables) {
  auto text = FindText(key, selected);
  // An empty text counts as not translated, so the default locale steps in; an empty text there is
  // returned as it is.
  if (!text || text->empty()) text = FindText(key, kDefaultLocale);
  return text ? FillIn(*text, {variables.begin(), variables.size()}) : std::string(key);
}

std::string LocaliseCount(std::string_view key, std::int64_t count,
                          std::initializer_list<TextVariable> variables) {
  // For `Gems` and 1 in English the form is `Gems_one`. The default locale is later asked for the
  // plain key alone, since this category follows the selected locale's rules.
  const std::string form = fmt::format("{}_{}", key, base::PluralCategory(selected, count));
  auto text = FindText(form, selected);
  if (!text || text->empty()) text = FindText(key, selected);
  if (!text || text->empty()) text = FindText(key, kDefaultLocale);
  if (!text) return std::string(key);
  std::vector<TextVariable> all(variables);
  // Last in the list, so a `count` that the caller passes wins: FillIn takes the first match.
  all.push_back({"count", LocaliseNumber(count)});
  return FillIn(*text, all);
}

std::string LocaliseDecimal(double value, int decimals, base::Zeros zeros) {
  return base::WithDecimals(value, decimals, SelectedLocale(), zeros);
}

std::string LocalisePercent(double percent, int decimals) {
  return Localise("Percent", {{"percent", LocaliseDecimal(percent, decimals)}});
}

namespace {

QLocale ShownLocale() { return QLocale(base::ToQString(SelectedLocale())); }

}  // namespace

std::string LocaliseUpper(std::string_view text) {
  return ShownLocale().toUpper(base::ToQString(text)).toStdString();
}

std::string LocaliseLower(std::string_view text) {
  return ShownLocale().toLower(base::ToQString(text)).toStdString();
}

std::string LocaliseTitle(std::string_view text) {
  const QLocale shown = ShownLocale();
  const QString lower = shown.toLower(base::ToQString(text));
  // Each piece between two word boundaries (a word, a space, a sign) starts with a capital; a capital may
  // take more than one letter, so the text is written anew rather than changed in place.
  QString titled;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, lower);
  for (qsizetype at = 0; at >= 0 && at < lower.size();) {
    const qsizetype next = words.toNextBoundary();
    const qsizetype end = next < 0 ? lower.size() : next;
    // A letter outside the basic plane takes two units, which must be raised together. A high unit
    // alone at the end of a piece counts as one, so the slice stays inside it.
    const qsizetype first = lower[at].isHighSurrogate() && at + 1 < end ? 2 : 1;
    titled += shown.toUpper(lower.sliced(at, first));
    titled += lower.sliced(at + first, end - at - first);
    at = next;
  }
  return titled.toStdString();
}

std::string LocalisePicture(std::string_view key) {
  if (SelectedLocale() == kDefaultLocale) return std::string(key);
  // Looked for after the last slash, so that a dot in a folder's name is no ending. Without a
  // slash, npos + 1 is 0, the start. In German `ui/a.png` becomes `ui/a_de.png`.
  const std::size_t dot = key.find('.', key.find_last_of('/') + 1);
  const std::string_view ending = dot == std::string_view::npos ? "" : key.substr(dot);
  std::string own = fmt::format("{}_{}{}", key.substr(0, dot), SelectedLocale(), ending);
  return FindAsset(AssetKind::Picture, own) ? own : std::string(key);
}

std::string LocaliseNumber(std::int64_t number) { return base::WithThousands(number, SelectedLocale()); }

std::string LocaliseNumberText(std::string_view text) {
  if (const auto number = base::ParseNumber<std::int64_t>(text)) return LocaliseNumber(*number);
  // Only digits on each side of one point, after a minus at most: no exponent, "inf" or grouping of its own.
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return std::string(text);
  const std::string_view whole = text.substr(0, point).substr(text.starts_with('-') ? 1 : 0);
  const std::string_view fraction = text.substr(point + 1);
  const auto number = base::ParseNumber<double>(text);
  // `.5` and `1.2.3` fail here and come back unchanged; `2.50` passes and keeps its two places.
  if (!number || !digits(whole) || !digits(fraction) || fraction.size() > base::kMostPlaces) {
    return std::string(text);
  }
  return LocaliseDecimal(*number, static_cast<int>(fraction.size()));
}

}  // namespace engine
